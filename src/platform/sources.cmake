list(APPEND DRV_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/guard.h
    ${CMAKE_CURRENT_LIST_DIR}/guard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gridnavigation.h
    ${CMAKE_CURRENT_LIST_DIR}/gridnavigation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/messages.h
    ${CMAKE_CURRENT_LIST_DIR}/messages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stringgrid.h
    ${CMAKE_CURRENT_LIST_DIR}/stringgrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/urlopener.h
    ${CMAKE_CURRENT_LIST_DIR}/urlopener.cpp
)
list(APPEND DRV_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/anchors.h
    ${CMAKE_CURRENT_LIST_DIR}/anchors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clicklabel.h
    ${CMAKE_CURRENT_LIST_DIR}/clicklabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/colors.h
    ${CMAKE_CURRENT_LIST_DIR}/colors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fonts.h
    ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picturebox.h
    ${CMAKE_CURRENT_LIST_DIR}/picturebox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/windowplace.h
    ${CMAKE_CURRENT_LIST_DIR}/windowplace.cpp
)
