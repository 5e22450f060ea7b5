/*
 * Each line goes through `Write`, which filters it, counts it, prints it and raises it to the
 * listeners, in that order. The switches, the error count and the event share one `State` for the
 * run.
 */
#include "Engine/Object/Console.h"

#include <cstdio>

#include "Engine/Object/PerRun.h"

namespace Fernhollow::Engine::Console {
namespace {

struct State {
    Event<const ConsoleLine&> onLine;
    /// The line being raised, kept so that its text keeps its capacity.
    ConsoleLine line;
    int errors = 0;
    bool verbose = true;
    bool printing = true;
    bool raising = false;
};

void Print(LogKind kind, std::string_view text) {
    const char* prefix = kind == LogKind::Exception ? "Exception: " : "";
    // A view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace

void Write(LogKind kind, std::string_view text) {
    auto& state = PerRun<State>();
    if (kind == LogKind::Message && !state.verbose) return;

    if (ConsoleLine::IsError(kind)) ++state.errors;
    if (state.printing) Print(kind, text);
    // A line logged by a listener is still counted and printed, but not raised: that could recurse
    // without end, and would overwrite `state.line` while other listeners are being given it.
    if (state.raising) return;
    state.raising = true;
    state.line.kind = kind;
    state.line.text.assign(text);
    state.onLine.RaiseGuarded(state.line);
    state.raising = false;
}

void Message(std::string_view text) {
    Write(LogKind::Message, text);
}

void Warning(std::string_view text) {
    Write(LogKind::Warning, text);
}

void Error(std::string_view text) {
    Write(LogKind::Error, text);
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
