/*
 * Runs the drive page. The constructor wires Timer2 and clicks on Drive1 to ShowOrFallBack, which
 * reads the chosen drive on a BackgroundTask. That read's completion calls ReadDone, which drops
 * results for a drive no longer chosen and switches to C: when the root cannot be listed.
 * Otherwise it passes the figures to ShowDriveInfo for the captions and the usage bar.
 * FillDriveList rebuilds the list while keeping the previous choice, and ApplyLayout stacks the
 * labels and the bar inside Shape3.
 */
#include "monitor/drives/drive_page.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace monitor {
namespace {

// Language keys of the captions before the figures.
constexpr std::string_view kTypeKey = "110", kTotalKey = "13", kFreeKey = "14", kTotalClustersKey = "108",
                           kFreeClustersKey = "109", kSectorsKey = "106", kBytesPerSectorKey = "107",
                           kFileSystemKey = "15";
// 1024 * 1024 bytes.
constexpr double kBytesPerMB = 1048576;

// Twips.
constexpr int kMargin = 240, kRightGap = 120, kListTop = 240, kListHeight = 315;
constexpr int kFrameTop = 720, kFrameBottomGap = 120;
constexpr int kFirstRowGap = 240, kRowStep = 330, kRowHeight = 255, kBarHeight = 300, kBarNarrower = 480;

// Top to bottom; -1 is the usage bar's place.
constexpr int kRowOrder[] = {10, 3, 4, 0, 1, -1, 9, 8, 5, 6, 7};

double Megabytes(const std::string& bytes) {
  // An empty text, a space figure the system refused, counts as 0 MB; otherwise the decimal byte
  // count is parsed and divided into megabytes.
  return bytes.empty() ? 0 : static_cast<double>(std::stoull(bytes)) / kBytesPerMB;
}

}  // namespace

DrivePage::DrivePage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Drives& drives, ui::Timer& Timer2,
                     const common::NumberSeparators& separators)
    : Drive1{page, "Drive1"},
      Shape3{page, "Shape3"},
      Label10{Shape3, "Label10", {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}},
      vkBar1{Shape3, "vkBar1", {3}},
      texts_(texts),
      drives_(drives),
      timer2_(Timer2),
      separators_(separators) {
  // The handler is set here, but Timer2 is only enabled by Shown.
  timer2_.OnTimer = [this] { Timer2_Timer(); };
  Drive1.SetStyle(ui::ComboBox::Style::DropDownList);
  Drive1.OnClick = [this] { Drive1_Change(); };
  Shape3.SetBorder(true);
  Label10.ForEach([](ui::Label& label) { label.SetTransparent(true); });
  vkBar1[3].SetDecimals(0);
  vkBar1[3].SetMin(0);
}

void DrivePage::FillDriveList() {
  const std::string chosen = Drive1.Text();
  Drive1.Clear();
  int fallback = -1;
  for (const std::string& root : drives_.LogicalDriveStrings()) {
    if (root.empty()) continue;
    // Entries start with the lower-case letter, which the 'c' tests here and in ReadDone rely on.
    std::string entry(1, static_cast<char>(std::tolower(static_cast<unsigned char>(root.front()))));
    entry += ":";
    // Local disks answer at once; others are named by their letter only.
    if (drives_.DriveTypeOf(root) == platform::DriveType::Fixed) {
      if (const auto volume = drives_.ReadVolume(root).volume) entry += " [" + volume->label + "]";
    }
    // ListCount before AddItem is the index this entry is about to get. The previous choice wins
    // over C: in either order: after "c:" at 0, a matching "d: [DATA]" at 1 sets 1. A drive whose
    // label changed no longer matches and falls back to C:.
    if (entry == chosen || (fallback < 0 && entry.front() == 'c')) fallback = Drive1.ListCount();
    Drive1.AddItem(entry);
  }
  // Neither the old choice nor a C: drive is listed: the first entry is chosen.
  if (fallback < 0 && Drive1.ListCount() > 0) fallback = 0;
  if (fallback >= 0) Drive1.SetListIndex(fallback);
}

void DrivePage::Shown() {
  timer2_.SetEnabled(true);
  // Read at once rather than waiting for the first tick.
  Timer2_Timer();
}

void DrivePage::Timer2_Timer() { ShowOrFallBack(); }

void DrivePage::Drive1_Change() {
  // The new choice is read at once; a read of the old one goes nowhere.
  read_.Cancel();
  ShowOrFallBack();
}

void DrivePage::ShowOrFallBack() {
  const std::string drive = Drive1.Text();
  if (drive.empty()) return;
  // The drive text is captured by value, so the worker reads the drive that was chosen at the
  // start even if Drive1 changes meanwhile.
  read_.Start([this, &drives = drives_, drive](std::stop_token) -> ui::BackgroundTask::Completion {
    const bool listable = drives.CanListRoot(DriveRoot(drive));
    DriveInfo info = ReadDriveInfo(drives, drive);
    return [this, drive, listable, info = std::move(info)] { ReadDone(drive, listable, info); };
  });
}

void DrivePage::ReadDone(const std::string& drive, bool listable, const DriveInfo& info) {
  if (Drive1.Text() != drive) return;
  if (!listable) {
    // An empty card reader or optical drive: back to C: when the list has it.
    const auto& items = Drive1.Items();
    const auto c = std::find_if(items.begin(), items.end(), [](const std::string& entry) {
      return !entry.empty() && std::tolower(static_cast<unsigned char>(entry.front())) == 'c';
    });
    const int place = static_cast<int>(c - items.begin());
    // When C: is already chosen and unlistable, or absent, its figures are shown instead, so the
    // fallback cannot repeat forever. After a switch nothing is shown now; the next read picks up
    // the C: entry from Drive1.Text().
    if (c != items.end() && place != Drive1.ListIndex()) {
      Drive1.SetListIndex(place);
      return;
    }
  }
  ShowDriveInfo(info);
}

void DrivePage::ShowDriveInfo(const DriveInfo& info) {
  const bool hasSpace = !info.totalBytes.empty();
  const double totalMB = Megabytes(info.totalBytes), freeMB = Megabytes(info.freeBytes);
  controls::vkBar& bar = vkBar1[3];
  // Without space figures the bar keeps a range of 1 and reads empty.
  bar.SetMax(hasSpace ? totalMB : 1);
  bar.SetValue(hasSpace ? totalMB - freeMB : 0);
  const auto text = [this](std::string_view key) { return texts_.Text(key); };
  Label10[10].SetCaption(text(kTypeKey) + info.driveType);
  Label10[3].SetCaption("Volume: " + info.volumeLabel);
  Label10[4].SetCaption("Serial: " + info.serial);
  // The captions keep their language text even when the figure is empty.
  Label10[0].SetCaption(text(kTotalKey) + (hasSpace ? SizeText(totalMB, separators_) : std::string()));
  Label10[1].SetCaption(text(kFreeKey) + (hasSpace ? SizeText(freeMB, separators_) : std::string()));
  Label10[9].SetCaption(text(kTotalClustersKey) + info.totalClusters);
  Label10[8].SetCaption(text(kFreeClustersKey) + info.freeClusters);
  Label10[5].SetCaption(text(kSectorsKey) + info.sectorsPerCluster);
  Label10[6].SetCaption(text(kBytesPerSectorKey) + info.bytesPerSector);
  Label10[7].SetCaption(text(kFileSystemKey) + info.fileSystem);
}

void DrivePage::ApplyLayout(const pages::PageLayout& layout) {
  const int width = layout.width - kRightGap - kMargin;
  Drive1.Move(kMargin, kListTop, width, kListHeight);
  // The frame is never shorter than one row step.
  Shape3.Move(kMargin, kFrameTop, width, std::max(layout.height - kFrameTop - kFrameBottomGap, kRowStep));
  // Inside the frame: its own coordinates.
  int top = kFirstRowGap;
  for (int row : kRowOrder) {
    if (row < 0) {
      vkBar1[3].Move(kBarNarrower / 2, top, width - kBarNarrower, kBarHeight);
      vkBar1[3].SetValue(vkBar1[3].Value());
      // The bar takes its height plus the usual 75-twip gap below a row. Rows 10, 3, 4, 0, 1 sit
      // at 240, 570, 900, 1230 and 1560, the bar at 1890, and row 9 at 1890 + 375 = 2265.
      top += kBarHeight + kRowStep - kRowHeight;
    } else {
      Label10[row].Move(kBarNarrower / 2, top, width - kBarNarrower, kRowHeight);
      top += kRowStep;
    }
  }
}

}  // namespace monitor
