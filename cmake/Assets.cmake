# The target `assets` fills build/assets/ with every file that the game loads.

set(KIBOO_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${KIBOO_ASSET_DIR})

pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
file(GLOB bake_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
add_executable(kiboo-bake ${bake_sources})
target_include_directories(kiboo-bake PRIVATE tools)
target_link_libraries(kiboo-bake PRIVATE PkgConfig::RSVG PNG::PNG pugixml::pugixml Threads::Threads)

# The tool itself knows what has changed.
add_custom_target(assets ALL COMMAND kiboo-bake ${PROJECT_SOURCE_DIR}/assets ${KIBOO_ASSET_DIR} COMMENT "Baking" VERBATIM)

function(install_font name installed_as)
    find_file(KIBOO_FONT_${name} ${name} PATHS /usr/share/fonts REQUIRED
        PATH_SUFFIXES truetype/andikanewbasic truetype/quicksand opentype/league-spartan)
    configure_file(${KIBOO_FONT_${name}} "${KIBOO_ASSET_DIR}/${installed_as}" COPYONLY)
endfunction()
install_font(AndikaNewBasic-B.ttf "Arial Bold.ttf")
install_font(Quicksand-Bold.ttf ARLRDBD_0.TTF)
install_font(LeagueSpartan-Bold.otf 20THBOLD_0.TTF)

include(assets/sound/recordings.cmake)
add_dependencies(assets recordings)
