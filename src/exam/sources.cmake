list(APPEND DRV_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/examrules.h
    ${CMAKE_CURRENT_LIST_DIR}/examrules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/examentry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QZMNFrm1.h
    ${CMAKE_CURRENT_LIST_DIR}/QZMNFrm1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QZMNFrm2.h
    ${CMAKE_CURRENT_LIST_DIR}/QZMNFrm2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/examanswering.cpp
    ${CMAKE_CURRENT_LIST_DIR}/examclock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/examkeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SubmitFrm.h
    ${CMAKE_CURRENT_LIST_DIR}/SubmitFrm.cpp
)
