#pragma once
// The one transaction of a piece of work that stores data in several steps: committed by
// Commit(), rolled back when destroyed without it, so that a failing step leaves the
// databases as they were.

namespace kova {

class DatabaseTransaction {
public:
  DatabaseTransaction();
  ~DatabaseTransaction();
  void Commit();
  DatabaseTransaction(const DatabaseTransaction &) = delete;
  DatabaseTransaction &operator=(const DatabaseTransaction &) = delete;

private:
  bool mOpen = false;
};

} // namespace kova
