/*
 * Hands over to Launch, whose result becomes the process's exit code.
 */
#include "Game/Desktop/Launch.h"

int main() {
    return Fernhollow::Launch("fernhollow-sandbox", {"content", "sandbox-content"});
}
