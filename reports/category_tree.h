#pragma once
// The tree that the @Category forms of the reports sort amounts into: a
// memo naming Auto and then Gas counts under Gas within Auto.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "common/wide_amount.h"
#include "reports/category_catalog.h"

namespace kestril {

enum class CategoryNodeKind : std::uint8_t {
  Group = 0,                   // a category with subcategories
  Category = 1,                // a category without subcategories
  Remainder = 2,               // the amounts of a group's own category
  NotCategorizedIncome = 3,    // no category, amount zero or more
  NotCategorizedExpenses = 4,  // no category, amount below zero
};

using CategoryNodeId = std::size_t;

struct CategoryNode {
  CategoryNodeKind kind = CategoryNodeKind::Category;
  // The catalog index of its category (a remainder: of its group's); none
  // for the root and kinds 3 and 4.
  std::optional<std::size_t> category;
  WideAmount total;
  // A group's children in sibling order: categories and groups by name
  // (letters compared without regard to case), then the other kinds in
  // kind order.
  std::vector<CategoryNodeId> children;
  // Amounts that ended at this node.
  std::size_t receipts = 0;
  // What the caller attaches to the node that received an amount: its
  // items (the transaction report) or its sums per period (the @Category
  // and budget reports). They move with the amounts when a category
  // becomes a group.
  std::vector<std::uint32_t> items;
  std::vector<WideAmount> periodSums;
};

class CategoryTree {
 public:
  static constexpr CategoryNodeId kRoot = 0;

  // `skip_excluded`: categories whose report flag is set end a path (the
  // @Category report with "Select @Categories to include" on).
  CategoryTree(CategoryCatalog catalog, bool skip_excluded);

  [[nodiscard]] const CategoryCatalog& catalog() const { return catalog_; }
  [[nodiscard]] std::size_t size() const { return nodes_.size(); }
  // REQUIRES (here and below): id < size().
  [[nodiscard]] const CategoryNode& node(CategoryNodeId id) const { return nodes_[id]; }
  [[nodiscard]] std::vector<std::uint32_t>& items(CategoryNodeId id) { return nodes_[id].items; }
  [[nodiscard]] std::vector<WideAmount>& periodSums(CategoryNodeId id) { return nodes_[id].periodSums; }

  // A category's or group's description, or its name when the description
  // is empty; "Not Categorized " and its group's label for a remainder;
  // "Not Categorized Income" and "Not Categorized Expenses". The root has
  // none.
  [[nodiscard]] std::string label(CategoryNodeId id) const;

  // Walks `path` (catalog indexes, outermost first) from the root, adding
  // `amount` to the root and to every node on the path; a group at the
  // path's end passes it to its remainder. An empty path counts as not
  // categorized, by the amount's sign. A category that gets its first
  // child becomes a group, and what it had received moves to a new
  // remainder child. Gives the node that received the amount.
  CategoryNodeId add_path(std::span<const std::size_t> path, Amount amount);
  // The same along the category path of `text` (category_words).
  CategoryNodeId add_to_tree(std::string_view text, Amount amount);

  // The deepest nesting level of a node (the root's children are level 1);
  // 1 for a tree without nodes.
  [[nodiscard]] int depth() const;

 private:
  // The child (found or created) with the amount added to its total.
  CategoryNodeId enter(CategoryNodeId parent, CategoryNodeKind kind, const std::optional<std::size_t>& category,
                       Amount amount);
  CategoryNodeId child_of(CategoryNodeId parent, CategoryNodeKind kind, const std::optional<std::size_t>& category);
  CategoryNodeId add_child(CategoryNodeId parent, CategoryNodeKind kind, const std::optional<std::size_t>& category);
  void make_group(CategoryNodeId id, Amount arriving);
  bool sibling_before(CategoryNodeId a, CategoryNodeId b) const;

  CategoryCatalog catalog_;
  bool skipExcluded_;
  std::vector<CategoryNode> nodes_;
  // The root's child of each catalog category (kRoot for none): every
  // amount entered passes one.
  std::vector<CategoryNodeId> topNodes_;
};

}  // namespace kestril
