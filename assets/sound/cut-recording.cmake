# Cuts one noise out of a recording into CUT, a WAV file: skips the quiet before the noise, keeps LENGTH seconds, fades
# its end and sets its level. Run by recordings.cmake:
#   cmake -DSOX=sox -DSOURCE=cow.ogg -DSTART=0 -DLENGTH=1.17 -DGAIN=-2.2 -DCUT=cut.wav -P cut-recording.cmake

set(rate 44100)
set(noise trim ${START} silence 1 0.005 -45d)

# How many samples are heard after the quiet, as floats, which are never dithered.
execute_process(COMMAND ${SOX} ${SOURCE} -c 1 -r ${rate} -t f32 ${CUT}.f32 ${noise} COMMAND_ERROR_IS_FATAL ANY)
file(SIZE ${CUT}.f32 bytes)
file(REMOVE ${CUT}.f32)
math(EXPR heard "${bytes} / 4")

# LENGTH in samples, rounded as sox rounds it.
if(NOT LENGTH MATCHES "^([0-9]+)(\\.([0-9]*))?$")
    message(FATAL_ERROR "the length ${LENGTH} is not a number of seconds")
endif()
string(SUBSTRING "${CMAKE_MATCH_3}000000" 0 6 micros)
math(EXPR kept "((${CMAKE_MATCH_1} * 1000000 + ${micros}) * ${rate} + 500000) / 1000000")

# A noise shorter than LENGTH is padded with silence to it, so that the fade ends where it would in a longer one.
set(padding 0)
if(heard LESS kept)
    math(EXPR padding "${kept} - ${heard}")
endif()
execute_process(COMMAND ${SOX} ${SOURCE} -c 1 -r ${rate} ${CUT}
    ${noise} pad 0 ${padding}s trim 0 ${LENGTH} fade t 0.005 ${LENGTH} 0.25 gain -n -3 gain ${GAIN}
    COMMAND_ERROR_IS_FATAL ANY)
