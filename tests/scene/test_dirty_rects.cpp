// Merging the rectangles a host presents: fewer copies where that costs no more pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dirty_rects.h"

namespace orvanel::test {
namespace {

TEST(DirtyRects, MergeWhereOneCopyCostsNoMoreThanTwo) {
  struct Case {
    const char* name;
    std::vector<Rect> marked;
    std::vector<Rect> presented;
  };
  // A copy costs as much as 100 pixels more.
  const Case cases[] = {
      {"one inside the other", {{0, 0, 10, 10}, {2, 2, 5, 5}}, {{0, 0, 10, 10}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 0, 15, 10}}, {{0, 0, 15, 10}}},
      {"close neighbours", {{0, 0, 10, 10}, {12, 0, 22, 10}}, {{0, 0, 22, 10}}},
      {"far apart", {{0, 0, 100, 100}, {500, 500, 600, 600}}, {{0, 0, 100, 100}, {500, 500, 600, 600}}},
      {"a row merged step by step", {{0, 0, 10, 10}, {20, 0, 30, 10}, {10, 0, 20, 10}}, {{0, 0, 30, 10}}},
      {"a beam, a flare and the battle area over them",
       {{100, 280, 700, 420}, {225, 280, 325, 420}, {278, 338, 627, 347}},
       {{100, 280, 700, 420}}},
      {"empty ones dropped", {{5, 5, 5, 9}, {3, 3, 1, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MergeDirtyRects(c.marked, 100), c.presented);
  }
}

}  // namespace
}  // namespace orvanel::test
