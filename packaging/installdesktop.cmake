# Runs at install time: writes the desktop entry with the installed program's
# full path and installs it. Set by the caller: DRV_DESKTOP_TEMPLATE,
# DRV_DESKTOP_OUTPUT, DRV_BINDIR, DRV_DATADIR (as GNUInstallDirs gives them).
if(IS_ABSOLUTE "${DRV_BINDIR}")
    set(DRV_DESKTOP_EXEC "${DRV_BINDIR}/drvtrainer")
else()
    set(DRV_DESKTOP_EXEC "${CMAKE_INSTALL_PREFIX}/${DRV_BINDIR}/drvtrainer")
endif()
# A path with blanks would need quoting in Exec; the bare name then finds it on PATH.
if(DRV_DESKTOP_EXEC MATCHES "[ \t\"'\\\\$`%]")
    set(DRV_DESKTOP_EXEC drvtrainer)
endif()
configure_file("${DRV_DESKTOP_TEMPLATE}" "${DRV_DESKTOP_OUTPUT}" @ONLY)

if(IS_ABSOLUTE "${DRV_DATADIR}")
    set(applications "${DRV_DATADIR}/applications")
else()
    set(applications "${CMAKE_INSTALL_PREFIX}/${DRV_DATADIR}/applications")
endif()
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${DRV_DESKTOP_OUTPUT}")
