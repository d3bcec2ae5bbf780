#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QTextOption>

// The import window's label: "默认图片存放路径为" followed by the picture
// folder, within the label's box as FolderLabel draws it. Lines break at word
// boundaries when the whole caption fits that way, else anywhere; a folder too
// long for the box even then keeps its beginning and its end with "…" between
// them, so that the caption never runs past the label.
inline constexpr const char *kFolderCaptionPrefix = "默认图片存放路径为";

struct FolderCaption
{
    QString text;
    QTextOption::WrapMode wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
};

FolderCaption folderCaption(const QString &folder, const QFont &font, QSize box);

// True when the text fits the box as FolderLabel draws it.
bool captionFits(const QString &text, const QFont &font, QSize box, QTextOption::WrapMode mode);
