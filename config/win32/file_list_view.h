// A FileList shown in a Win32 list view (report style, one column): each row holds its
// item's id as its parameter, the rows stand in the list's order, and the rows' selected
// and focused states are the list's selection and focused item.
#pragma once

#include <windows.h>

#include "config/file_list.h"

namespace orvanel {

// Shows what `changes` (taken from `list`) says, and nothing else: the other rows, and
// the view's scroll position, stay as they are. A row the list newly focuses is
// scrolled into view. The list view notifies its parent of the rows' changes as they
// are made: they are no news to the list, and the parent does not follow them.
void ShowListChanges(HWND view, const FileList& list, const ListChanges& changes);

// The user changed the selected or focused state of `row` in the view itself (-1: of
// every row at once): the list follows.
void FollowListView(HWND view, FileList& list, int row);

}  // namespace orvanel
