#include "app/Application.h"

int main(int, char**) {
    Application app;
    if (app.Init()) app.MainLoop();
    app.Shutdown();
    return 0;
}
