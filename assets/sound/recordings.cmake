# Cuts the real noises of the sound cards out of an installed package into build/assets/.
add_custom_target(recordings)
