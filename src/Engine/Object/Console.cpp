#include "Engine/Object/Console.h"

#include <cstdio>

#include "Engine/Object/PerRun.h"

namespace Fernhollow::Engine::Console {
namespace {

struct State {
    Event<const ConsoleLine&> onLine;
    int errors = 0;
    bool verbose = true;
    bool printing = true;
    bool raising = false;
};

void Print(const ConsoleLine& line) {
    const char* prefix = line.kind == LogKind::Exception ? "Exception: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
}

}  // namespace

void Write(LogKind kind, std::string text) {
    auto& state = PerRun<State>();
    if (kind == LogKind::Message && !state.verbose) return;

    const ConsoleLine line{kind, std::move(text)};
    if (line.IsError()) ++state.errors;
    if (state.printing) Print(line);
    if (state.raising) return;
    state.raising = true;
    state.onLine.RaiseGuarded(line);
    state.raising = false;
}

void Message(std::string text) {
    Write(LogKind::Message, std::move(text));
}

void Warning(std::string text) {
    Write(LogKind::Warning, std::move(text));
}

void Error(std::string text) {
    Write(LogKind::Error, std::move(text));
}

void SetVerbose(bool verbose) {
    PerRun<State>().verbose = verbose;
}

bool IsVerbose() {
    return PerRun<State>().verbose;
}

void SetPrinting(bool printing) {
    PerRun<State>().printing = printing;
}

Event<const ConsoleLine&>& OnLine() {
    return PerRun<State>().onLine;
}

int ErrorCount() {
    return PerRun<State>().errors;
}

}  // namespace Fernhollow::Engine::Console
