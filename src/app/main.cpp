#include <cstdlib>

#include "app/Application.h"
#include "app/RunLog.h"
#include "core/GameFolders.h"

int main(int, char**) {
    const RunLog::Started log = RunLog::Start(StateFolder(std::getenv));
    Application app;
    const bool started = app.Init();
    // After Init, which has chosen the language the notice is shown in.
    if (started) app.MainLoop(RunLog::CrashNotice(log.crashReport));
    app.Shutdown();
    // A start that failed has said why on stderr; the exit code says so too.
    return started ? 0 : 1;
}
