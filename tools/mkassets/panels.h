#pragma once

#include <QImage>
#include <QRect>

// The two large pictures of the exam windows. Each window lays its own
// buttons over its picture, so each picture leaves those places empty.

// 804x612, centred in the exam notice window. The window keeps its "确定"
// button 70 px right of and 35 px below its centre, which falls in
// kNoticeButtonWell of the picture (with room for the window frame).
inline constexpr QRect kNoticeButtonWell(460, 334, 120, 68);
// The notice's texts that follow the bank are the window's own labels; the
// picture leaves their places empty: the title in the banner, the subject
// among the examinee's facts, and the exam's time, questions and pass mark.
inline constexpr QRect kNoticeTitlePlace(20, 3, 764, 46);
inline constexpr QRect kNoticeSubjectPlace(584, 255, 190, 28);
inline constexpr QRect kNoticeRulesPlace(594, 330, 182, 86);
QImage drawExamNotice();

// 459x442, at the top left of the submit confirmation. Its buttons are
// 120x48 at (96,352) and (240,352).
inline constexpr QRect kSubmitButtonBand(84, 340, 292, 72);
QImage drawSubmitConfirm();
