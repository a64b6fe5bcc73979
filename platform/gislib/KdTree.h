#pragma once
#include <array>
#include <vector>

// A static k-d tree over 3-D points for the neighbour searches of the estimation
// functions. The search is driven by a visitor, which is offered every point whose
// squared distance is within the visitor's current bound and can tighten that bound.
namespace gislib {

class KdTree {
public:
  using Point = std::array<double, 3>;
  explicit KdTree(std::vector<Point> points);

  std::size_t size() const { return inOrder_.size(); }

  // Visitor: `double Bound2() const` (squared pruning distance, points beyond it are not
  // offered) and `void Offer(int id, double d2)`, or `void OfferAt(int id, double d2,
  // std::size_t at)` with the point's position in Order().
  template <class Visitor> void Search(const Point &q, Visitor &visitor) const {
    if (!nodes_.empty())
      Visit(0, q, visitor);
  }

  // The nearest point; ties go to the smaller id. -1 when the tree is empty or no point lies
  // at a finite distance (a squared distance that overflows is no distance).
  int Nearest(const Point &q) const;

  // The ids in tree order: the points of one leaf lie next to each other.
  const std::vector<int> &Order() const { return order_; }

private:
  struct Node {
    Point lo, hi;
    int begin, end;  // range in order_
    int left, right; // children, -1 for a leaf
  };
  int Build(const std::vector<Point> &points, int begin, int end);
  static double BoxDistance2(const Node &n, const Point &q) {
    double d2 = 0.0;
    for (int k = 0; k < 3; ++k) {
      double d = q[k] < n.lo[k] ? n.lo[k] - q[k] : (q[k] > n.hi[k] ? q[k] - n.hi[k] : 0.0);
      d2 += d * d;
    }
    return d2;
  }
  template <class Visitor> void Visit(int index, const Point &q, Visitor &visitor) const {
    const Node &n = nodes_[static_cast<std::size_t>(index)];
    if (n.left < 0) {
      for (int i = n.begin; i < n.end; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const Point &p = inOrder_[at];
        const double dx = p[0] - q[0], dy = p[1] - q[1], dz = p[2] - q[2];
        const double d2 = dx * dx + dy * dy + dz * dz;
        if (d2 <= visitor.Bound2()) {
          if constexpr (requires { visitor.OfferAt(0, 0.0, at); })
            visitor.OfferAt(order_[at], d2, at);
          else
            visitor.Offer(order_[at], d2);
        }
      }
      return;
    }
    const double dl = BoxDistance2(nodes_[static_cast<std::size_t>(n.left)], q);
    const double dr = BoxDistance2(nodes_[static_cast<std::size_t>(n.right)], q);
    const int first = dl <= dr ? n.left : n.right;
    const int second = dl <= dr ? n.right : n.left;
    if (std::min(dl, dr) <= visitor.Bound2())
      Visit(first, q, visitor);
    if (std::max(dl, dr) <= visitor.Bound2())
      Visit(second, q, visitor);
  }

  std::vector<int> order_;
  std::vector<Point> inOrder_; // the points in tree order, so that a leaf is read in one run
  std::vector<Node> nodes_;
};

} // namespace gislib
