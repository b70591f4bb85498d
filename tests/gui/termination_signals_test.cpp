// A termination signal that arrives before the window exists is not lost: the window
// closes as soon as it is shown, as a user's close would.

#include "termination_signals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <csignal>

namespace kadris {
namespace {

// In a child process of its own, so that the signal dispositions and the application
// object start as a program's do.
TEST(TerminationSignals, ASignalBeforeTheWindowExistsClosesItOnceShown) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::signal(signal, SIG_DFL);
      CatchTerminationSignals();
      ::raise(signal);
      int argc = 1;
      char name[] = "kadris";
      char* argv[] = {name, nullptr};
      QApplication application(argc, argv);
      QWidget window;
      CloseOnTerminationSignals(&window);
      window.show();
      QTimer::singleShot(10000, [] { ::_exit(2); });
      application.exec();
      ::_exit(window.isVisible() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
}

}  // namespace
}  // namespace kadris
