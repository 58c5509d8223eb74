/*
 * Sorts amounts into nested categories whose nodes sit in one vector and refer to each other by
 * index. An amount walks down from the root through enter, which finds or creates the child and
 * raises its total, and make_group splits a leaf that is about to get its first child. Nodes are
 * not removed, so ids stay valid, but adding one may move them all and end references into nodes_.
 */
#include "reports/category_tree.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "common/names.h"

namespace kestril {

namespace {

bool is_category_kind(CategoryNodeKind kind) {
  return kind == CategoryNodeKind::Group || kind == CategoryNodeKind::Category;
}

constexpr std::string_view kNotCategorized = "Not Categorized ";

}  // namespace

// Node 0 is the root. It is never its own child, so kRoot can mark a category in topNodes_ that
// has no node yet. topNodes_ is sized from catalog_, which must therefore stay declared before it.
CategoryTree::CategoryTree(CategoryCatalog catalog, bool skip_excluded)
    : catalog_(std::move(catalog)), skipExcluded_(skip_excluded), nodes_(1), topNodes_(catalog_.size(), kRoot) {
  nodes_[kRoot].kind = CategoryNodeKind::Group;
}

std::string CategoryTree::label(CategoryNodeId id) const {
  const CategoryNode& node = nodes_[id];
  switch (node.kind) {
    case CategoryNodeKind::NotCategorizedIncome: return std::string(kNotCategorized) + "Income";
    case CategoryNodeKind::NotCategorizedExpenses: return std::string(kNotCategorized) + "Expenses";
    case CategoryNodeKind::Group:
    case CategoryNodeKind::Category:
    case CategoryNodeKind::Remainder: break;
  }
  if (!node.category) return {};
  const CategoryEntry& entry = catalog_.at(*node.category);
  std::string text = entry.description.empty() ? entry.name : entry.description;
  return node.kind == CategoryNodeKind::Remainder ? std::string(kNotCategorized) + text : text;
}

CategoryNodeId CategoryTree::add_path(std::span<const std::size_t> path, Amount amount) {
  nodes_[kRoot].total += amount;
  if (path.empty()) {
    const auto kind = amount >= 0 ? CategoryNodeKind::NotCategorizedIncome : CategoryNodeKind::NotCategorizedExpenses;
    const CategoryNodeId id = enter(kRoot, kind, std::nullopt, amount);
    ++nodes_[id].receipts;
    return id;
  }

  CategoryNodeId current = kRoot;
  for (const std::size_t category : path) {
    // The path goes on below a leaf, so the leaf becomes a group before its child is entered. Its
    // total already includes `amount` from the step before.
    if (nodes_[current].kind == CategoryNodeKind::Category) make_group(current, amount);
    current = enter(current, CategoryNodeKind::Category, category, amount);
  }
  // A group's own amounts go to a remainder child, so that its children always add up to its
  // total.
  if (nodes_[current].kind == CategoryNodeKind::Group) {
    current = enter(current, CategoryNodeKind::Remainder, nodes_[current].category, amount);
  }
  ++nodes_[current].receipts;
  return current;
}

CategoryNodeId CategoryTree::add_to_tree(std::string_view text, Amount amount) {
  return add_path(category_words(catalog_, text, skipExcluded_).path, amount);
}

int CategoryTree::depth() const {
  // Starting at 1 keeps one column per block in a report whose tree is empty.
  int deepest = 1;
  const auto walk = [&](const auto& self, CategoryNodeId id, int level) -> void {
    deepest = std::max(deepest, level);
    for (const CategoryNodeId child : nodes_[id].children) self(self, child, level + 1);
  };
  for (const CategoryNodeId top : nodes_[kRoot].children) walk(walk, top, 1);
  return deepest;
}

CategoryNodeId CategoryTree::enter(CategoryNodeId parent, CategoryNodeKind kind,
                                   const std::optional<std::size_t>& category, Amount amount) {
  const CategoryNodeId id = child_of(parent, kind, category);
  nodes_[id].total += amount;
  return id;
}

// The child of `parent` of that kind and category (a group counts as a
// category), created in sibling order when there is none.
CategoryNodeId CategoryTree::child_of(CategoryNodeId parent, CategoryNodeKind kind,
                                      const std::optional<std::size_t>& category) {
  if (parent == kRoot && is_category_kind(kind)) {
    CategoryNodeId& top = topNodes_[*category];
    if (top == kRoot) top = add_child(parent, kind, category);
    return top;
  }
  for (const CategoryNodeId child : nodes_[parent].children) {
    const CategoryNode& node = nodes_[child];
    // A group must still be found when its category is looked for, else the category would get a
    // second node after becoming a group.
    const bool same_kind = is_category_kind(kind) ? is_category_kind(node.kind) : node.kind == kind;
    if (same_kind && node.category == category) return child;
  }
  return add_child(parent, kind, category);
}

CategoryNodeId CategoryTree::add_child(CategoryNodeId parent, CategoryNodeKind kind,
                                       const std::optional<std::size_t>& category) {
  const CategoryNodeId id = nodes_.size();
  // The new node copies `category` before the vector grows, so callers may pass a reference to a
  // field inside nodes_, as make_group does.
  nodes_.push_back({.kind = kind, .category = category});
  std::vector<CategoryNodeId>& siblings = nodes_[parent].children;
  const auto place = std::upper_bound(siblings.begin(), siblings.end(), id,
                                      [this](CategoryNodeId a, CategoryNodeId b) { return sibling_before(a, b); });
  siblings.insert(place, id);
  return id;
}

// A category about to get its first child becomes a group; what it had
// received before `arriving` (already in its total) goes to its remainder.
void CategoryTree::make_group(CategoryNodeId id, Amount arriving) {
  assert(nodes_[id].children.empty());
  nodes_[id].kind = CategoryNodeKind::Group;
  // No receipts means this same path has just created the category, as with Auto when the first
  // memo names Auto and then Gas. There is nothing to move, so no remainder is made.
  if (nodes_[id].receipts == 0) return;
  const CategoryNodeId remainder = add_child(id, CategoryNodeKind::Remainder, nodes_[id].category);
  // These references are taken after add_child, which may move the nodes.
  CategoryNode& group = nodes_[id];
  CategoryNode& rest = nodes_[remainder];
  // With 50.00 received earlier and 10.00 arriving for the child, the group's total is 60.00 and
  // the remainder gets 50.00.
  rest.total = group.total - WideAmount(arriving);
  rest.receipts = std::exchange(group.receipts, 0);
  rest.items = std::move(group.items);
  rest.periodSums = std::move(group.periodSums);
  group.items.clear();
  group.periodSums.clear();
}

// Categories and groups compare alike by name, so a category that becomes a group keeps its place
// and the siblings need no new sorting.
bool CategoryTree::sibling_before(CategoryNodeId a, CategoryNodeId b) const {
  const CategoryNode& first = nodes_[a];
  const CategoryNode& second = nodes_[b];
  const bool first_named = is_category_kind(first.kind);
  const bool second_named = is_category_kind(second.kind);
  if (first_named && second_named) {
    return compare_names(catalog_.at(*first.category).name, catalog_.at(*second.category).name) < 0;
  }
  if (first_named != second_named) return first_named;
  return first.kind < second.kind;
}

}  // namespace kestril
