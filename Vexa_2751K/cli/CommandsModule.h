#pragma once

// vexa2751k is a small program without Qt that answers --version itself and loads everything
// else, on Qt Core, from its commands module (vexa2751k-commands.so): a Qt library costs more
// to load than --version may take.

// The module's entry: runs the command line ARGV as the program would, returns its exit status.
inline constexpr const char* kCommandsModuleEntry = "vexa2751k_run";
extern "C" int vexa2751k_run(int argc, char** argv);
