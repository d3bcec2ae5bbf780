#pragma once

// The program's windows: each exists once, created hidden at start-up and
// reached through these program-wide references (defined and set by the
// application). Windows include this header, never the application's.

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
class TFrmQHTK;
class TFrmHistory;
class TFrmSearch;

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
extern TFrmQHTK *FrmQHTK;
extern TFrmHistory *FrmHistory;
extern TFrmSearch *FrmSearch;
