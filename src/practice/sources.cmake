list(APPEND DRV_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/answercard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BigImgFrm.h
    ${CMAKE_CURRENT_LIST_DIR}/BigImgFrm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cardtext.h
    ${CMAKE_CURRENT_LIST_DIR}/cardtext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/navigation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picturedata.h
    ${CMAKE_CURRENT_LIST_DIR}/picturedata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/question.h
    ${CMAKE_CURRENT_LIST_DIR}/question.cpp
    ${CMAKE_CURRENT_LIST_DIR}/questiondisplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/questionlabel.h
    ${CMAKE_CURRENT_LIST_DIR}/questionlabel.cpp
)
