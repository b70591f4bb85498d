#pragma once
// Ending the session closes the window as the user would, so that what is due is saved.

class QWidget;

namespace kadris {

// Takes SIGTERM, SIGINT and SIGHUP from the program's first moment, before anything else
// could: one that arrives before the window exists closes it as soon as it is shown. A
// signal that was ignored when the program started stays ignored: HUP under nohup, INT
// in a job a shell started in the background.
void CatchTerminationSignals();

// The signals caught close `window` from the event loop, through a pipe the signal
// handler writes one byte to; those caught before this call too. Catches them first when
// CatchTerminationSignals has not (a second call changes nothing).
void CloseOnTerminationSignals(QWidget* window);

}  // namespace kadris
