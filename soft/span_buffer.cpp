/*
 * Tracks which columns of each row are already covered, so that later spans can be cut down to
 * what still shows. A row is a list of half-open column ranges, sorted, disjoint and joined where
 * they touch; ClipCoveredSpan relies on that order and keeps it when it inserts. BeginFrameSpans
 * seeds the rows from a viewport's static lists, and ClipPolygonSpans then clips and records spans
 * against them. Adding a static span takes the same route and copies the result back. Nodes come
 * from fixed pools that are reset or rewound, not freed singly.
 */
#include "soft/span_buffer.h"

#include "soft/soft.h"
#include "soft/span_pool.h"

#include <algorithm>
#include <iterator>

namespace vexo {

namespace {

constexpr int kStaticNodes = 1000;
constexpr int kFrameNodes = 5000;
constexpr int kPieceNodes = 5000;
static_assert(kStaticNodes <= kFrameNodes, "a scene's lists start as a copy of the static ones");

// Hands out nodes in sequence and returns null when full. A node dropped from a list by merging
// stays used until the whole pool is reset.
struct NodePool {
  CoveredSpanNode* nodes;
  int32_t capacity;
  int32_t used;

  CoveredSpanNode* take(int32_t x0, int32_t x1, CoveredSpanNode* next) {
    if (used == capacity) return nullptr;
    CoveredSpanNode* node = &nodes[used++];
    *node = {x0, x1, next};
    return node;
  }
};

CoveredSpanNode* StaticRows[kViewportCount][kMaxViewportRows];
CoveredSpanNode StaticNodeStore[kViewportCount][kStaticNodes];
int32_t StaticNodesUsed[kViewportCount];

CoveredSpanNode* FrameRows[kMaxViewportRows];
CoveredSpanNode FrameNodeStore[kFrameNodes];
NodePool FrameNodes{FrameNodeStore, kFrameNodes, 0};

CoveredSpanNode PieceNodeStore[kPieceNodes];
NodePool PieceNodes{PieceNodeStore, kPieceNodes, 0};

// Records [x0, x1) as covered when nothing of the row overlaps it; F is the last node that
// starts at or before x0 (or none), and the node after it starts at or after x1.
int InsertBesideCovered(CoveredSpanNode** head, CoveredSpanNode* f, int32_t x0, int32_t x1) {
  CoveredSpanNode* next = f ? f->next : *head;
  // Touching ranges are joined instead of linked, which saves nodes. With [0, 10) and [20, 30)
  // covered, adding [10, 20) stretches the first to [0, 30) and unlinks the second.
  if (f && f->x1 == x0) {
    f->x1 = x1;
    if (next && next->x0 == x1) {
      f->x1 = next->x1;
      f->next = next->next;
    }
  } else if (next && next->x0 == x1) {
    next->x0 = x0;
  } else {
    CoveredSpanNode* node = FrameNodes.take(x0, x1, next);
    if (!node) return kCoverPoolFull;
    (f ? f->next : *head) = node;
  }
  return kCoverVisible;
}

// Widens G over the whole of [x0, x1) and drops the nodes that it swallows.
void MergeCovered(CoveredSpanNode** head, CoveredSpanNode* f, CoveredSpanNode* g, int32_t x0, int32_t x1) {
  if (g->x1 < x1) {
    g->x1 = x1;
    if (g->next && g->next->x0 == x1) {
      g->x1 = g->next->x1;
      g->next = g->next->next;
    }
  }
  if (g->x0 > x0) {
    g->x0 = x0;
    if (!f) {
      *head = g;
    } else if (f->x1 < x0) {
      f->next = g;
    } else {
      // F reaches x0, so it takes over G's end and G is unlinked. With [10, 20) and [30, 40)
      // covered, adding [15, 35) first widens G to [15, 40) and then leaves F as [10, 40).
      f->x1 = g->x1;
      f->next = g->next;
    }
  }
}

// The visible pieces of [x0, x1) around the covered nodes from F (or the first node) to G.
bool BuildPieces(CoveredSpanNode* f, CoveredSpanNode* first, CoveredSpanNode* g, int32_t x0, int32_t x1,
                 CoveredSpanNode** pieces) {
  CoveredSpanNode* head = nullptr;
  CoveredSpanNode** tail = &head;
  auto add = [&](int32_t a, int32_t b) {
    CoveredSpanNode* piece = PieceNodes.take(a, b, nullptr);
    if (!piece) return false;
    *tail = piece;
    tail = &piece->next;
    return true;
  };
  // Without F the first node starts right of x0, so the gap before it is the first piece.
  if (!f && !add(x0, std::min(first->x0, x1))) return false;
  for (CoveredSpanNode* n = f ? f : first;; n = n->next) {
    // Each node contributes the gap to its right, cut to the span. For [15, 35) over [10, 20) and
    // [30, 40), F yields [20, 30), and G yields nothing because it reaches past 35.
    if (n->x1 < x1) {
      int32_t end = n->next ? std::min(x1, n->next->x0) : x1;
      if (!add(std::max(x0, n->x1), end)) return false;
    }
    if (n == g) break;
  }
  *pieces = head;
  return true;
}

}  // namespace

// The loop finds F, the last node starting at or before x0, and G, the last one starting before
// x1. If they are the same node, it alone decides between hidden, visible and partial, since the
// ranges before it end earlier. Requires a row within the frame table. Only a partial result
// delivers pieces.
int ClipCoveredSpan(int32_t x0, int32_t x1, int32_t row, CoveredSpanNode** pieces, bool insert) {
  CoveredSpanNode** head = &FrameRows[row];
  CoveredSpanNode* f = nullptr;
  CoveredSpanNode* g = nullptr;
  for (CoveredSpanNode* n = *head; n && n->x0 < x1; n = n->next) {
    if (n->x0 <= x0) f = n;
    g = n;
  }
  if (!g) return insert ? InsertBesideCovered(head, nullptr, x0, x1) : kCoverVisible;
  if (g == f) {
    if (x1 <= f->x1) return kCoverHidden;
    if (f->x1 <= x0) return insert ? InsertBesideCovered(head, f, x0, x1) : kCoverVisible;
  }
  CoveredSpanNode* mark = PiecePoolPosition();
  // Pieces are built before merging, because merging changes the very nodes they are read from. If
  // the pool runs out, the pieces taken so far are given back and the row stays as it was.
  if (!BuildPieces(f, *head, g, x0, x1, pieces)) {
    SetPiecePoolPosition(mark);
    *pieces = nullptr;
    return kCoverPoolFull;
  }
  if (insert) MergeCovered(head, f, g, x0, x1);
  return kCoverPartial;
}

void ClipPolygonSpans(PolygonContext& context) {
  for (int32_t i = 0; i < context.spanCount; ++i) {
    SpanRecord& span = context.spans[i];
    span.pieces = nullptr;
    CoveredSpanNode* pieces = nullptr;
    // Deferred polygons are clipped by what is covered so far but are not recorded, so whatever is
    // submitted behind them is still drawn and can show through.
    int result = ClipCoveredSpan(span.x, span.x + span.length, span.row, &pieces, !context.deferred);
    if (result == kCoverHidden)
      span.length = 0;
    else if (result == kCoverPartial)
      span.pieces = pieces;
  }
}

CoveredSpanNode* PiecePoolPosition() { return PieceNodes.nodes + PieceNodes.used; }
// Gives back every piece taken since the position was read, so spans must no longer refer to those
// pieces.
void SetPiecePoolPosition(CoveredSpanNode* position) { PieceNodes.used = int32_t(position - PieceNodes.nodes); }

void BeginFrameSpans(int32_t viewport) {
  PieceNodes.used = 0;
  FrameNodes.used = 0;
  EmptySpanPool();
  for (int32_t row = 0; row < Viewports[viewport].height; ++row) {
    CoveredSpanNode** tail = &FrameRows[row];
    for (CoveredSpanNode* n = StaticRows[viewport][row]; n; n = n->next) {
      *tail = FrameNodes.take(n->x0, n->x1, nullptr);
      tail = &(*tail)->next;
    }
    *tail = nullptr;
  }
}

void ClearStaticSpanLists(int32_t viewport) {
  // Clears all rows, not just those within the current height. A scene already begun keeps its own
  // copy in the frame lists.
  std::fill(std::begin(StaticRows[viewport]), std::end(StaticRows[viewport]), nullptr);
  StaticNodesUsed[viewport] = 0;
}

void DrawBackgroundQuad() {
  const ViewportSlot& slot = Viewports[Scene.viewport];
  if (!slot.background) return;
  // Corners lie on the last column and row, hence the minus one. The quad goes through the public
  // calls, so it must not be drawn while another polygon is being built.
  float w = float(slot.width - 1), h = float(slot.height - 1);
  SRZ_StartDrawPoly(SRZ_FLAT, slot.backgroundColour, 0.0f, 1.0f, 0.0f, 0);
  SRZ_AddVertex(0, 0, 0, 0, 0, 0, 0, 0);
  SRZ_AddVertex(0, h, 0, 0, 0, 0, 0, 0);
  SRZ_AddVertex(w, h, 0, 0, 0, 0, 0, 0);
  SRZ_AddVertex(w, 0, 0, 0, 0, 0, 0, 0);
  SRZ_EndDrawPoly();
}

namespace {

// Copies the frame lists back as the viewport's static lists. The static pool's last node
// ends its row's list and leaves later rows empty.
int32_t StoreFrameListsAsStatic(int32_t viewport) {
  ClearStaticSpanLists(viewport);
  CoveredSpanNode* store = StaticNodeStore[viewport];
  int32_t& used = StaticNodesUsed[viewport];
  for (int32_t row = 0; row < Viewports[viewport].height; ++row) {
    CoveredSpanNode** tail = &StaticRows[viewport][row];
    for (CoveredSpanNode* n = FrameRows[row]; n; n = n->next) {
      CoveredSpanNode* node = &store[used++];
      *node = {n->x0, n->x1, nullptr};
      *tail = node;
      tail = &node->next;
      // Tested right after each store, so the index never passes the end of the array.
      if (used == kStaticNodes) return SRZ_STATIC_POOL_FULL;
    }
  }
  return SRZ_OK;
}

}  // namespace

}  // namespace vexo

using namespace vexo;

extern "C" {

SRZ_API int32_t SRZ_AddStaticSpan(int32_t index, int32_t row, int32_t x, int32_t length) {
  if (!IsViewportIndex(index)) return SRZ_BAD_VIEWPORT;
  const ViewportSlot& slot = Viewports[index];
  // The sum is formed in 64 bits, so a huge length cannot wrap around and pass the test.
  if (row < 0 || row >= slot.height || x < 0 || length <= 0 || int64_t(x) + length > slot.width)
    return SRZ_SPAN_OUTSIDE;
  // The frame lists serve as the work area; inside a scene they belong to the scene.
  if (Scene.lockedSurface) return SRZ_FAILED;
  BeginFrameSpans(index);
  CoveredSpanNode* pieces = nullptr;
  // On failure the static lists are still untouched, because only the frame copy was worked on. A
  // span that is already covered succeeds and changes nothing.
  if (ClipCoveredSpan(x, x + length, row, &pieces, true) == kCoverPoolFull) return SRZ_FAILED;
  return StoreFrameListsAsStatic(index);
}

SRZ_API int32_t SRZ_ClearStaticSpans(int32_t index) {
  if (!IsViewportIndex(index)) return SRZ_BAD_VIEWPORT;
  ClearStaticSpanLists(index);
  return SRZ_OK;
}

SRZ_API int32_t SRZ_DisableBackground(int32_t index) {
  if (!IsViewportIndex(index)) return SRZ_BAD_VIEWPORT;
  Viewports[index].background = false;
  return SRZ_OK;
}

SRZ_API int32_t SRZ_SetBackground(int32_t index, int32_t colour) {
  if (!IsViewportIndex(index)) return SRZ_BAD_VIEWPORT;
  Viewports[index].background = true;
  Viewports[index].backgroundColour = uint8_t(colour);
  return SRZ_OK;
}

}  // extern "C"
