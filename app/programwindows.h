#pragma once

namespace quorvel::shell {
class Windows;
}

namespace quorvel::app {

// Gives the program's windows the dialogs and meters the table's menu opens.
void registerProgramWindows(shell::Windows& windows);

}  // namespace quorvel::app
