#include "monitor/graphs.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "ui/app.h"

namespace monitor {
namespace {

constexpr int kGridRowTwips = 155;
constexpr int kGridColumnTwips = 163;
constexpr int kBarSpacingTwips = 30;
constexpr int kLineSpacingTwips = 45;
// Bars stand on, and flat lines run along, a base this far above the bottom.
constexpr int kBaseTwips = 14;
// How far below the picture a bar for a negative value may start.
constexpr int kBarOvershootTwips = 5;
constexpr int kBarPenPixels = 2;


// One graph as it is drawn: a history against a full scale, in a frame of
// `width` x `height` twips whose right and bottom edges are the picture's.
struct Graph {
  ui::PictureBox* picture;
  double width;
  double height;
  const History& history;
  double fullScale;

  // Where a value lies: 0 at the bottom edge, the full scale at the top.
  double Y(History::Sample value) const { return height - height / fullScale * value; }
  void Segment(double x1, double y1, double x2, double y2, int pen) const {
    const auto at = [this](double twips) { return picture->PixelAt(twips); };
    picture->Image().Line(at(x1), at(y1), at(x2), at(y2), picture->ForeColor(), pen);
  }
};

// Every graph with a picture to draw on and a scale it can be drawn against.
std::vector<Graph> GraphsToDraw(const GraphPictures& pictures, const Histories& histories,
                                const GraphScales& scales) {
  std::vector<Graph> graphs;
  const ui::PictureBox* first = pictures.performance[0];
  if (first == nullptr) return graphs;
  const double swapScale = scales.totalSwapMB == 0 ? 1 : static_cast<double>(scales.totalSwapMB);
  const double memoryScale = static_cast<double>(scales.totalMemoryMB);
  const auto add = [&](ui::PictureBox* picture, const ui::PictureBox& frame, const History& history,
                       double fullScale) {
    if (picture != nullptr && fullScale > 0) {
      graphs.push_back(Graph{picture, static_cast<double>(frame.Width()), static_cast<double>(frame.Height()),
                             history, fullScale});
    }
  };
  add(pictures.performance[0], *first, histories.CpuHistory, 100);
  add(pictures.performance[1], *first, histories.MemoryHistory, memoryScale);
  add(pictures.performance[2], *first, histories.SwapHistory, swapScale);
  add(pictures.performance[3], *first, histories.DiskHistory, 100);
  // The monitor's graphs keep their own size, aligned at the right and bottom.
  if (ui::PictureBox* cpu = pictures.monitor[0]) add(cpu, *cpu, histories.CpuHistory, 100);
  if (ui::PictureBox* memory = pictures.monitor[1]) add(memory, *memory, histories.MemoryHistory, memoryScale);
  return graphs;
}

template <class F>
void ForEachPicture(const GraphPictures& pictures, F&& f) {
  for (ui::PictureBox* picture : pictures.performance) {
    if (picture != nullptr) f(*picture);
  }
  for (ui::PictureBox* picture : pictures.monitor) {
    if (picture != nullptr) f(*picture);
  }
}

void DrawGrid(const GraphPictures& pictures, ui::Color gridColor) {
  const ui::PictureBox* first = pictures.performance[0];
  if (first == nullptr) return;
  const ui::Color foreColor = first->ForeColor();
  const int rows = static_cast<int>(common::RoundHalfEven(first->Height() / 140.0));
  const int columns = static_cast<int>(common::RoundHalfEven(first->Width() / 160.0));
  ForEachPicture(pictures, [&](ui::PictureBox& picture) {
    ui::Canvas& image = picture.Image();
    image.Clear(picture.BackColor());
    for (int i = 0; i <= rows; ++i) {
      const int y = picture.PixelAt(kGridRowTwips * i);
      image.Line(0, y, picture.PixelAt(picture.Width()), y, gridColor);
    }
    for (int i = 0; i <= columns; ++i) {
      const int x = picture.PixelAt(kGridColumnTwips * i);
      image.Line(x, 0, x, picture.PixelAt(picture.Height()), gridColor);
    }
    picture.SetForeColor(foreColor);
  });
}

void DrawBars(const Graph& graph) {
  const double bottom = graph.height - kBaseTwips;
  for (int h = 0; h < graph.history.Last(); ++h) {
    const double x = graph.width - kBarSpacingTwips * h;
    const double top = std::min(common::RoundHalfEven(graph.Y(graph.history.At(h))),
                                graph.height + kBarOvershootTwips);
    graph.Segment(x, bottom, x, top, kBarPenPixels);
  }
}

void DrawLines(const Graph& graph) {
  const auto y = [&graph](int index) {
    const double y = graph.Y(graph.history.At(index));
    return y >= graph.height ? graph.height - kBaseTwips : y;
  };
  for (int e = 1; e < graph.history.Last(); ++e) {
    graph.Segment(graph.width - kLineSpacingTwips * e, y(e), graph.width - kLineSpacingTwips * (e - 1), y(e - 1),
                  1);
  }
}

void ShowAll(const GraphPictures& pictures) {
  ForEachPicture(pictures, [](ui::PictureBox& picture) { picture.Refresh(); });
}

}  // namespace

void DrawGraphGrid(const GraphPictures& pictures, ui::Color gridColor) {
  DrawGrid(pictures, gridColor);
  ShowAll(pictures);
}

void DrawGraphsBars(const GraphPictures& pictures, ui::Color gridColor, const Histories& histories,
                    const GraphScales& scales) {
  DrawGrid(pictures, gridColor);
  for (const Graph& graph : GraphsToDraw(pictures, histories, scales)) DrawBars(graph);
  ShowAll(pictures);
}

void DrawGraphsLines(const GraphPictures& pictures, ui::Color gridColor, const Histories& histories,
                     const GraphScales& scales) {
  DrawGrid(pictures, gridColor);
  for (const Graph& graph : GraphsToDraw(pictures, histories, scales)) DrawLines(graph);
  ShowAll(pictures);
}

}  // namespace monitor
