#pragma once

class PictureBox;
class ResultTable;
struct Question;

// Puts a question's picture into a picture control, stretched: a text
// question, or a picture question without picture data, clears the control.
// Bytes that are no picture throw and leave the control as it was.
void showQuestionPicture(PictureBox *box, const Question &q, const ResultTable &row);
