#pragma once
// The applications view: ListView7 shows the rows of the process list whose
// process owns a visible main window. It is rebuilt when the view is chosen
// and when a new application starts; in between each refresh drops the rows
// of processes that ended and copies the figures of the others.
#include <string>

#include "ui/list_view.h"

namespace tasks {

class ApplicationsView {
 public:
  ApplicationsView(ui::ListView& ListView7, ui::ListView& ListView1);

  // The process list's columns, with its captions (once, at start).
  void AddColumns();
  // Empties the view and copies every application row of the process list,
  // last to first.
  void Rebuild();
  // After a refresh of the process list: rows whose process is gone leave,
  // the others take its figures.
  void KeepLive();
  // The row with this key leaves the view; a missing key is ignored.
  void RemoveFromListview7(const std::string& key);

  // Column widths follow the user from one list to the other.
  static void CopyColumnWidths(const ui::ListView& from, ui::ListView& to);

 private:
  // The figures, path and publisher of a process row into the view's row with `key`.
  void CopyFigures(const std::string& key);

  ui::ListView& applications_;
  ui::ListView& processes_;
};

}  // namespace tasks
