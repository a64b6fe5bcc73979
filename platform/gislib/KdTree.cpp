/*
 * Builds the tree by halving a list of point ids at the median of the widest axis, and answers the
 * single-nearest query with a small visitor. Build rearranges order_ and appends nodes that each
 * cover a range of it. The constructor copies the points only after that, because inOrder_ has to
 * follow the final order.
 */
#include "platform/gislib/KdTree.h"

#include <algorithm>
#include <limits>

namespace gislib {

namespace {
constexpr int kLeafSize = 12;
}

KdTree::KdTree(std::vector<Point> points) {
  order_.resize(points.size());
  for (std::size_t i = 0; i < order_.size(); ++i)
    order_[i] = static_cast<int>(i);
  if (!points.empty()) {
    nodes_.reserve(2 * points.size() / kLeafSize + 2);
    Build(points, 0, static_cast<int>(points.size()));
  }
  // Only the points in tree order are kept.
  inOrder_.reserve(points.size());
  for (int id : order_)
    inOrder_.push_back(points[static_cast<std::size_t>(id)]);
}

int KdTree::Build(const std::vector<Point> &points, int begin, int end) {
  Node node;
  node.begin = begin;
  node.end = end;
  node.left = node.right = -1;
  node.lo = node.hi = points[static_cast<std::size_t>(order_[static_cast<std::size_t>(begin)])];
  for (int i = begin; i < end; ++i) {
    const Point &p = points[static_cast<std::size_t>(order_[static_cast<std::size_t>(i)])];
    for (int k = 0; k < 3; ++k) {
      node.lo[k] = std::min(node.lo[k], p[k]);
      node.hi[k] = std::max(node.hi[k], p[k]);
    }
  }
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back(node);
  if (end - begin <= kLeafSize)
    return index;
  int axis = 0;
  for (int k = 1; k < 3; ++k)
    if (node.hi[k] - node.lo[k] > node.hi[axis] - node.lo[axis])
      axis = k;
  if (node.hi[axis] == node.lo[axis])
    return index; // all points coincide: keep them in one leaf
  // More than kLeafSize points reach this line, so neither half is empty and the recursion ends:
  // 13 points split into 6 and 7.
  const int mid = begin + (end - begin) / 2;
  std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end, [&](int a, int b) {
    return points[static_cast<std::size_t>(a)][axis] < points[static_cast<std::size_t>(b)][axis];
  });
  const int left = Build(points, begin, mid);
  const int right = Build(points, mid, end);
  // Set through the index, because the recursive calls append to nodes_ and may move its elements.
  nodes_[static_cast<std::size_t>(index)].left = left;
  nodes_[static_cast<std::size_t>(index)].right = right;
  return index;
}

int KdTree::Nearest(const Point &q) const {
  struct Best {
    double d2 = std::numeric_limits<double>::infinity();
    int id = -1;
    double Bound2() const { return d2; }
    void Offer(int candidate, double dist2) {
      // An overflowed distance equals the starting infinity and no id is below -1, so it is never
      // taken and -1 is returned if nothing nearer is offered.
      if (dist2 < d2 || (dist2 == d2 && candidate < id)) {
        d2 = dist2;
        id = candidate;
      }
    }
  } best;
  Search(q, best);
  return best.id;
}

} // namespace gislib
