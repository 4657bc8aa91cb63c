# The target `assets` assembles the asset root beside the programs: the repository's assets, and the system's
# Dosis fonts under the names by which the game asks for them.
find_path(DOSIS_DIR Dosis-SemiBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)

set(asset_root "${PROJECT_BINARY_DIR}/assets")
set(semi_bold "${DOSIS_DIR}/Dosis-SemiBold.otf")
set(bold "${DOSIS_DIR}/Dosis-Bold.otf")
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")

# A deleted asset leaves nothing newer behind, but it changes this list, which is only written when it changes.
set(asset_list "${PROJECT_BINARY_DIR}/asset-list.txt")
file(GENERATE OUTPUT "${asset_list}" CONTENT "${asset_files}")

add_custom_command(
    OUTPUT "${asset_root}/default-font.ttf"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${asset_root}"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/assets" "${asset_root}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${semi_bold}" "${asset_root}/Fonts/SFUFuturaLight.ttf"
    COMMAND "${CMAKE_COMMAND}" -E copy "${bold}" "${asset_root}/Fonts/SFUDinEngAlt.ttf"
    COMMAND "${CMAKE_COMMAND}" -E copy "${semi_bold}" "${asset_root}/Fonts/SFUFuturaBook.ttf"
    COMMAND "${CMAKE_COMMAND}" -E copy "${bold}" "${asset_root}/Font/DeliciousApplepie.ttf"
    COMMAND "${CMAKE_COMMAND}" -E copy "${semi_bold}" "${asset_root}/default-font.ttf"
    DEPENDS ${asset_files} "${asset_list}" "${semi_bold}" "${bold}"
    COMMENT "Assembling the asset root"
    VERBATIM
)
add_custom_target(assets DEPENDS "${asset_root}/default-font.ttf")
