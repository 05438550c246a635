#pragma once

class QListView;

// Lists whose card heights depend on their width lay their items out again
// whenever the viewport's width changes, also when a scroll bar comes or
// goes, which leaves the view's own size (and its Adjust mode) untouched.
namespace WidthRelayout {
void follow(QListView *list);
} // namespace WidthRelayout
