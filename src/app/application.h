#pragma once

// The program's windows: each exists once, created hidden by createWindows()
// in a fixed order, and reached through these program-wide references.
// main() is: QApplication, createWindows(), show FrmMain, exec().

class TFrmMain;
class TFrmQZMN2;
class TFrmImportPic;
class TFrmBigImg;
class TFrmZJLX;
class TFrmZXLX;
class TFrmCTLX;
class TFrmQZMN1;
class TFrmSubmit;
class TFrmAbout;

extern TFrmMain *FrmMain;
extern TFrmQZMN2 *FrmQZMN2;
extern TFrmImportPic *FrmImportPic;
extern TFrmBigImg *FrmBigImg;
extern TFrmZJLX *FrmZJLX;
extern TFrmZXLX *FrmZXLX;
extern TFrmCTLX *FrmCTLX;
extern TFrmQZMN1 *FrmQZMN1;
extern TFrmSubmit *FrmSubmit;
extern TFrmAbout *FrmAbout;

// Creates every window once, hidden: the main window first, then the exam,
// picture import, picture viewer, the three scope dialogs, the exam notice,
// the submit confirmation and the About window.
void createWindows();

// Destroys them again (tests create a fresh set for each case).
void destroyWindows();

// Application-wide look: style, palette, fonts. Called once by main() and by
// tests before createWindows().
void applySkin();
