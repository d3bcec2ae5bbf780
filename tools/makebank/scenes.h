#pragma once

#include "catalogue.h"

#include <QByteArray>
#include <QImage>
#include <QVector>

// Frames the subjects as question pictures. Pictures are about twice as wide
// as high, the shape of the windows' picture areas, and 260 to 360 pixels
// wide. Each presentation of a subject gives a different picture, so that
// no two questions share one.
inline constexpr int kPresentations = 8;

QImage subjectPicture(const Subject &subject, int presentation);

// Four signs side by side, labelled 图1 to 图4 in the order given.
QImage signChoicePicture(const QVector<Subject> &signs);

QByteArray jpegBytes(const QImage &image);
