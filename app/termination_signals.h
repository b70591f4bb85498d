#pragma once
// Ending the session closes the window as the user would, so that what is due is saved.

class QWidget;

namespace kadris {

// SIGTERM, SIGINT and SIGHUP close `window` from the event loop, through a pipe the signal
// handler writes one byte to.
void CloseOnTerminationSignals(QWidget* window);

}  // namespace kadris
