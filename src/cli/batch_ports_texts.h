#pragma once
// The texts of varek-batch's ports, in UTF-8 as it prints them: what it does
// in place of the window's launcher, dialogs, shutdown and question boxes.

#include "toolkit/message_text.h"

namespace varek::cli::batch_ports_texts {

using toolkit::Utf8Text;

// --- Ports without a window --------------------------------------------------------------
// The program (its arguments follow, each after a space).
constexpr Utf8Text kNotOpened = u8"---- non ouvert (pas de fenêtre) : {}";
// The dialog's kind and title.
constexpr Utf8Text kDialogCancelled = u8"---- dialogue d'{} annulé : {}\n";
// The shutdown's comment.
constexpr Utf8Text kShutdownRefused = u8"---- arrêt de l'ordinateur refusé : {}\n";

// --- Questions and messages ------------------------------------------------------------------
// The text.
constexpr Utf8Text kMessage = u8"---- message ----\n{}\n";
// The buttons, the text, the answer and its rule.
constexpr Utf8Text kQuestion = u8"---- question ({}) ----\n{}\n---- réponse : {}  [règle {}]\n";

// --- Usage errors ----------------------------------------------------------------------------
// The error.
constexpr Utf8Text kUsageError = u8"varek-batch : {}\nEssayez « varek-batch --help ».\n";

}  // namespace varek::cli::batch_ports_texts
