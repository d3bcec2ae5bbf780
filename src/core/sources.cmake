list(APPEND DRV_BASE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/bankidentity.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bankidentity.h
    ${CMAKE_CURRENT_LIST_DIR}/banklock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/banklock.h
    ${CMAKE_CURRENT_LIST_DIR}/bankinfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bankinfo.h
    ${CMAKE_CURRENT_LIST_DIR}/cardtext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cardtext.h
    ${CMAKE_CURRENT_LIST_DIR}/clocktext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clocktext.h
    ${CMAKE_CURRENT_LIST_DIR}/examrules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/examrules.h
    ${CMAKE_CURRENT_LIST_DIR}/launchfolder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/launchfolder.h
    ${CMAKE_CURRENT_LIST_DIR}/maker.h
    ${CMAKE_CURRENT_LIST_DIR}/modetext.h
    ${CMAKE_CURRENT_LIST_DIR}/picturedata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picturedata.h
    ${CMAKE_CURRENT_LIST_DIR}/pictureimport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pictureimport.h
    ${CMAKE_CURRENT_LIST_DIR}/question.cpp
    ${CMAKE_CURRENT_LIST_DIR}/question.h
    ${CMAKE_CURRENT_LIST_DIR}/randomdraw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/randomdraw.h
    ${CMAKE_CURRENT_LIST_DIR}/readiness.cpp
    ${CMAKE_CURRENT_LIST_DIR}/readiness.h
    ${CMAKE_CURRENT_LIST_DIR}/searchtext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/searchtext.h
    ${CMAKE_CURRENT_LIST_DIR}/readingtext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/readingtext.h
    ${CMAKE_CURRENT_LIST_DIR}/startoptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startoptions.h
    ${CMAKE_CURRENT_LIST_DIR}/version.cpp
    ${CMAKE_CURRENT_LIST_DIR}/version.h
    ${CMAKE_CURRENT_LIST_DIR}/viewerzoom.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewerzoom.h
)
# The version reaches the one file that states it.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/version.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS DRV_VERSION="${PROJECT_VERSION}")
