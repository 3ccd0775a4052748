#pragma once
// The program from its command line to its exit code: what main() does. A test harness runs the
// very same start-up, signal handling and shutdown, with `started` setting up a scene once the
// main window shows.

#include <functional>

class CSorvaneApp;

int SorvaneMain(int argc, char** argv, const std::function<void(CSorvaneApp&)>& started = {});
