# Run by CPack on the package's staged files before the .deb is made: Debian keeps games in
# /usr/games and compresses manual pages and the changelog. The game finds its files from
# /usr/games as from any PREFIX/bin, one folder up in share/pipeball.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/bin/pipeball ${root}/games/pipeball)
file(REMOVE_RECURSE ${root}/bin)

function(gzip_in_place file)
    execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot compress ${file}")
    endif()
endfunction()

gzip_in_place(${root}/share/man/man6/pipeball.6)
file(RENAME ${root}/share/doc/pipeball/changelog.Debian ${root}/share/doc/pipeball/changelog)
gzip_in_place(${root}/share/doc/pipeball/changelog)
