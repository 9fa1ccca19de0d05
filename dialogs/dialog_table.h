#pragma once

// The table of every dialog: its layout, its text and what its buttons do. A DialogId without a row
// is no dialog.
#include <cstdint>
#include <span>

enum class DialogLayout : int32_t {
  Notice,      // the frame, the OK strip, the text and the OK button
  Question,    // the frame with its no and yes buttons, and the text
  Room,        // a room of the company building, with a frame of its own
  DiscardBox,  // the notice with the six slots of the office's discard box
  Desk,        // the development desk's picture over the frame
};

struct DialogRow {
  int32_t id;        // DialogId
  const char* name;  // the id as written
  DialogLayout layout;
  int32_t firstLine;  // the first of the text's eight lines in text\infos.txt; 0 = no text
  // The staff group (0..2) and the person (1..100) whose name stands above the text; nullptr: none.
  const int32_t* nameGroup;
  const int32_t* namePerson;
  void (*confirm)();  // after the OK of a notice or the yes of a question; nullptr: only closes
  void (*decline)();  // after the no of a question; nullptr: only closes
  void (*run)();      // the block of a desk
};

// The first two fields of a row: the id and its name as written.
#define DIALOG(id) id, #id

// Every row, in increasing id.
std::span<const DialogRow> DialogTable();
// The row of a dialog; nullptr for 0, the modal lock and the numbers that are no dialog.
const DialogRow* FindDialogRow(int32_t id);
// What fills the fields ("{}") of a dialog's text, in their order: the rule numbers it names. Empty
// for a text without fields.
struct TextField;
std::span<const TextField> DialogTextFields(int32_t id);
