// The practice screen's elapsed-time clock and its timed advance.
#include "windows/main/MainFrm.h"

#include "core/clocktext.h"
#include "platform/guard.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTimer>

void TFrmMain::tmTimeoutTimer()
{
    // The clock counts ticks: its caption is its only state.
    lblTimeout->setText(nextClockText(lblTimeout->text()));
}

void TFrmMain::cbAutoNextChange()
{
    const int index = cbAutoNext->currentIndex();
    if (index == 0) {
        tmAutoNext->stop();
        lblAutoNext->hide();
        return;
    }
    lblAutoNext->setText(QString::number(autoNextFullCount(index)));
    lblAutoNext->show();
    // Another delay restarts the count but keeps the running timer's beat.
    if (!tmAutoNext->isActive())
        tmAutoNext->start(1000);
}

void TFrmMain::tmAutoNextTimer()
{
    // While an earlier tick's failed move still shows its error, the count
    // waits: one error box, not a new one every few seconds.
    if (m_autoNextMoving)
        return;
    const AutoNextTick tick
        = autoNextTick(lblAutoNext->text().toInt(), autoNextFullCount(cbAutoNext->currentIndex()));
    // The full count is back before the move, so a move that fails leaves
    // no negative count behind.
    lblAutoNext->setText(QString::number(tick.count));
    if (!tick.advance)
        return;
    const QScopedValueRollback<bool> moving(m_autoNextMoving, true);
    guarded([this] { NextQuestion(); });
}
