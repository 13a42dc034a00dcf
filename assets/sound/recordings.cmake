# Cuts the real noises of the sound cards out of an installed package into build/assets/. They are others'
# recordings, so they are made at build time and never committed; the train of card 10 is our own.

set(KIBOO_STAMPS /usr/share/tuxpaint/stamps)
find_program(KIBOO_SOX sox REQUIRED)
find_program(KIBOO_LAME lame REQUIRED)

# Card number, recording, where the cut starts and how long it lasts in seconds, and the gain in dB after the peak is
# set to -3 dB that brings each to a mean loudness of about -18 dB, so that none is louder than the next. The fire
# engine's cut is its siren, before the horn.
set(KIBOO_RECORDINGS
    "1|animals/mammals/bovines/cow.ogg|0|1.17|-2.2"
    "2|animals/mammals/dogs/dog.ogg|0|0.93|-2.5"
    "3|animals/mammals/bovines/sheep.ogg|0|1.14|-5.8"
    "4|animals/mammals/equines/horse.ogg|0|2.0|-1.8"
    "5|animals/birds/duck.ogg|0|2.0|-0.4"
    "6|animals/birds/rooster.ogg|0|1.84|-1.7"
    "7|animals/mammals/cats/lion.ogg|0|1.83|-1.9"
    "8|animals/mammals/elephant.ogg|0|1.96|-0.4"
    "9|vehicles/emergency/firetruck.ogg|1.0|2.0|1.5")

set(recording_outputs)
foreach(row IN LISTS KIBOO_RECORDINGS)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 card)
    list(GET row 1 recording)
    list(GET row 2 start)
    list(GET row 3 length)
    list(GET row 4 gain)
    set(source ${KIBOO_STAMPS}/${recording})
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: install the Debian package tuxpaint-stamps-default")
    endif()
    set(cut ${PROJECT_BINARY_DIR}/recordings/Latest_Voice_${card}.wav)
    set(clip ${KIBOO_ASSET_DIR}/Latest_Voice_${card}.mp3)
    add_custom_command(OUTPUT ${clip}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/recordings
        COMMAND ${CMAKE_COMMAND} -DSOX=${KIBOO_SOX} -DSOURCE=${source} -DSTART=${start} -DLENGTH=${length}
            -DGAIN=${gain} -DCUT=${cut} -P ${CMAKE_CURRENT_LIST_DIR}/cut-recording.cmake
        COMMAND ${KIBOO_LAME} --quiet --noreplaygain -V 4 ${cut} ${clip}
        DEPENDS ${source} ${CMAKE_CURRENT_LIST_FILE} ${CMAKE_CURRENT_LIST_DIR}/cut-recording.cmake
        COMMENT "Cutting Latest_Voice_${card}.mp3"
        VERBATIM)
    list(APPEND recording_outputs ${clip})
endforeach()

add_custom_target(recordings DEPENDS ${recording_outputs})
