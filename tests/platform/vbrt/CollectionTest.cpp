/*
 * Checks the keyed, ordered collection modelled on Visual Basic's: positions from 1, keys that
 * ignore letter case, and items held by shared pointer. Names joins the items in iteration order,
 * so one string comparison shows both content and order.
 */
#include "platform/vbrt/Collection.h"

#include "tests/platform/vbrt/VbrtTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using vbrt::test::ErrorNumberOf;

using vbrt::Collection;
using vbrt::CollectionRef;

std::string Names(const Collection<std::string> &c) {
  std::string out;
  for (const auto &item : c)
    out += *item;
  return out;
}

auto S(const char *text) {
  return std::make_shared<std::string>(text);
}

TEST(CollectionTest, KeysIgnoreLetterCase) {
  Collection<std::string> c;
  c.Add(S("a"), "Arsenic");
  c.Add(S("b"), "Benzene");
  EXPECT_EQ(*c.Item("ARSENIC"), "a");
  EXPECT_EQ(*c.Item("benzene"), "b");
  EXPECT_TRUE(c.Contains("aRsEnIc"));
  EXPECT_EQ(ErrorNumberOf([&] { c.Add(S("x"), "arsenic"); }), 457);
  EXPECT_EQ(c.Count(), 2);
  // Letters of the code page fold too: É and é are one key.
  c.Add(S("e"), "Étain");
  EXPECT_EQ(*c.Item("étain"), "e");
  EXPECT_EQ(ErrorNumberOf([&] { c.Add(S("x"), "ÉTAIN"); }), 457);
  // The key comes back spelled as it was first added, not folded to one case.
  EXPECT_EQ(c.KeyAt(3).value(), "Étain");
}

TEST(CollectionTest, OneBasedIndexAndErrors) {
  Collection<std::string> c;
  c.Add(S("a"));
  c.Add(S("b"), "k");
  EXPECT_EQ(*c.Item(1), "a");
  EXPECT_EQ(*c(2), "b");
  // A position out of range raises 9 and an unknown key raises 5, for Item and Remove alike.
  EXPECT_EQ(ErrorNumberOf([&] { c.Item(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.Item(3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.Item("missing"); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { c.Remove("missing"); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { c.Remove(5); }), 9);
  EXPECT_FALSE(c.KeyAt(1).has_value());
}

TEST(CollectionTest, AddBeforeAndAfter) {
  Collection<std::string> c;
  c.Add(S("b"), "b");
  c.Add(S("d"), "d");
  // The third argument places the item before a position or key and the fourth after one. "a" goes
  // before position 1, "c" after key "b" (found as "B"), and "e" after position 4, which is the
  // end.
  c.Add(S("a"), "a", CollectionRef(1L));
  c.Add(S("c"), "c", std::nullopt, CollectionRef(std::string("B")));
  c.Add(S("e"), "e", std::nullopt, CollectionRef(4L));
  EXPECT_EQ(Names(c), "abcde");
  // Giving both a before and an after raises 5, even though each position exists.
  EXPECT_EQ(ErrorNumberOf([&] { c.Add(S("x"), "x", CollectionRef(1L), CollectionRef(2L)); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { c.Add(S("x"), "x", CollectionRef(9L)); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.Add(S("x"), "x", CollectionRef(std::string("zz"))); }), 5);
  EXPECT_EQ(Names(c), "abcde"); // failed adds leave nothing behind
}

TEST(CollectionTest, RemoveFreesTheKeyAndKeepsOrder) {
  Collection<std::string> c;
  c.Add(S("a"), "a");
  c.Add(S("b"), "b");
  c.Add(S("c"), "c");
  c.Remove("B");
  EXPECT_EQ(Names(c), "ac");
  EXPECT_EQ(*c.Item(2), "c");
  c.Add(S("b2"), "b"); // the key can be used again
  c.Remove(1);
  // Removing position 1 took "a"; the re-added "b2" stands at the end and not in the old place of
  // "b".
  EXPECT_EQ(Names(c), "cb2");
  EXPECT_EQ(ErrorNumberOf([&] { c.Item("a"); }), 5);
}

TEST(CollectionTest, OneObjectUnderSeveralKeysIsShared) {
  Collection<std::string> c;
  auto shared = S("x");
  c.Add(shared, "one");
  c.Add(shared, "two");
  EXPECT_EQ(c.Count(), 2);
  *c.Item("one") = "changed";
  EXPECT_EQ(*c.Item("TWO"), "changed");
  c.Remove("one");
  EXPECT_EQ(*c.Item("two"), "changed");
  // The two owners left are the local pointer and the entry "two": Remove has let go of its own
  // reference.
  EXPECT_EQ(shared.use_count(), 2);
}

} // namespace
