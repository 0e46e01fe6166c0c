// What each command of the properties dialog says it changed in its four lists: the
// rows a view must insert, remove, rewrite or reselect, and nothing at all for a
// command that left a list as it was.
#include <functional>
#include <map>

#include "settings/reg_unit.h"
#include "tests/config/config_fixture.h"

namespace orvanel::test {
namespace {

// A list's changes by caption (a removed item's caption as it was).
struct Changes {
  std::vector<std::string> inserted{};
  std::vector<std::string> removed{};
  std::vector<std::string> renamed{};  // new captions
  std::vector<std::string> imageChanged{};
  bool selectionChanged = false;
  // The vectors compare in order, so a case must name its captions in the order in which the list
  // reports them.
  friend bool operator==(const Changes&, const Changes&) = default;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print both sides of a
// failed comparison, so it must stay in the namespace of Changes.
void PrintTo(const Changes& c, std::ostream* out) {
  const auto list = [out](const char* name, const std::vector<std::string>& captions) {
    *out << name << " {";
    for (const std::string& caption : captions) *out << ' ' << caption;
    *out << " } ";
  };
  list("inserted", c.inserted);
  list("removed", c.removed);
  list("renamed", c.renamed);
  list("imageChanged", c.imageChanged);
  *out << "selection " << c.selectionChanged;
}

constexpr ListId kLists[] = {ListId::UsedList, ListId::AvailableList, ListId::PlanetUsedList,
                             ListId::PlanetAvailableList};

ItemId idOf(const FileList& list, const std::string& caption) {
  const auto id = list.findCaption(caption);
  EXPECT_TRUE(id) << caption;
  return id.value_or(0);
}

void select(FileList& list, std::initializer_list<const char*> captions) {
  // Each call adds to the selection, so several captions end up selected together. The list must
  // already be filled, since rows are found by caption.
  for (const char* caption : captions) list.select(idOf(list, caption));
}

// Ships a, b and c; b and a missing ship used. Planets p1 and p2; p1 used.
void plantSettings(ConfigWorld& w) {
  w.plantFleet();
  // With b.shp used, the available list is left with a.shp and c.shp. The entry gone.shp has no
  // file, yet it stays in the used list and shows there as missing.
  for (const char* ship : {"a.shp", "b.shp", "c.shp"}) w.files.addFile(kShips + ship);
  for (const char* planet : {"p1.bmp", "p2.bmp"}) w.files.addFile(kPlanets + planet);
  WriteShipDir(w.registry, kFleet);
  WriteShipList(w.registry, {"b.shp", "gone.shp"});
  WritePlanetList(w.registry, {"p1.bmp"});
}

// The changes since they were last taken, by caption.
std::map<ListId, Changes> takeChanges(PropsModel& props, const std::map<ListId, std::map<ItemId, std::string>>& before) {
  std::map<ListId, Changes> result;
  for (const ListId id : kLists) {
    FileList& list = props.list(id);
    // Taking the changes also clears them, so each list is asked just once here and the result is
    // kept.
    const ListChanges changes = list.takeChanges();
    const auto captions = [&](const std::vector<ItemId>& ids, bool removed) {
      std::vector<std::string> names;
      // A removed item is no longer in its list, so its caption comes from the snapshot; the
      // others are looked up in the list as it is now, which gives a renamed item its new caption.
      // A removed id that the snapshot lacks makes at() throw.
      for (const ItemId item : ids) names.push_back(removed ? before.at(id).at(item) : list.find(item)->caption);
      return names;
    };
    result[id] = {captions(changes.inserted, false), captions(changes.removed, true), captions(changes.renamed, false),
                  captions(changes.imageChanged, false), changes.selectionChanged};
  }
  return result;
}

std::map<ListId, std::map<ItemId, std::string>> captionsById(PropsModel& props) {
  std::map<ListId, std::map<ItemId, std::string>> captions;
  for (const ListId id : kLists) {
    // A list without rows gets no entry in the map. That does no harm, because the snapshot is
    // only consulted for removed items, and an empty list has none to remove.
    for (const FileListItem& item : props.list(id).items()) captions[id][item.id] = item.caption;
  }
  return captions;
}

struct CommandCase {
  const char* name;
  std::function<void(ConfigWorld&)> prepare;  // before the dialog shows the lists
  std::function<void(ConfigWorld&)> command;
  std::map<ListId, Changes> expected;  // every other list: no change at all
};

TEST(ListChanges, EachCommandSaysExactlyWhatItChangedInEachList) {
  using enum ListId;
  // Empty braces in second place mean no preparation, and empty braces at the end mean that all
  // four lists must report nothing.
  const CommandCase cases[] = {
      {"the mouse enters the Edit button", {},
       [](ConfigWorld& w) { w.models.props.EditBtnMouseEnter(UsedList); }, {}},
      {"the user comes back and the folder is as it was", {}, [](ConfigWorld& w) { w.models.props.AppActivate(); }, {}},
      {"OK", {}, [](ConfigWorld& w) { w.models.props.OKBtnClick(); }, {}},
      {"a refresh after files came and went",
       {},
       [](ConfigWorld& w) {
         // The files change behind the model's back. Of the ships, c.shp leaves the available
         // list, but b.shp is in use, so its row stays and only its image changes; gone.shp was
         // missing before and reports nothing.
         w.files.addFile(kShips + "d.shp");
         w.files.deleteFile(kShips + "c.shp");
         w.files.deleteFile(kShips + "b.shp");
         w.models.props.RefreshShipLists();
       },
       {{UsedList, {.imageChanged = {"b.shp"}}}, {AvailableList, {.inserted = {"d.shp"}, .removed = {"c.shp"}}}}},
      {"a refresh fills the available list anew, without a selection",
       [](ConfigWorld& w) { select(w.models.props.AvailableList, {"a.shp"}); },
       [](ConfigWorld& w) { w.models.props.RefreshShipLists(); },
       {{AvailableList, {.selectionChanged = true}}}},
      {"a refresh without the folder",
       {},
       [](ConfigWorld& w) {
         // Leaving the field with a folder that does not exist marks the used files as missing:
         // b.shp and p1.bmp change their image, while gone.shp already had it. The available lists
         // are expected to keep their rows.
         w.models.props.DirEdit = "C:\\Elsewhere";
         w.models.props.DirEditExit();
       },
       {{UsedList, {.imageChanged = {"b.shp"}}}, {PlanetUsedList, {.imageChanged = {"p1.bmp"}}}}},
      {"Add", [](ConfigWorld& w) { select(w.models.props.AvailableList, {"a.shp", "c.shp"}); },
       [](ConfigWorld& w) { w.models.props.AddBtnClick(); },
       {{UsedList, {.inserted = {"a.shp", "c.shp"}}}, {AvailableList, {.removed = {"a.shp", "c.shp"}}}}},
      {"Remove", [](ConfigWorld& w) { select(w.models.props.UsedList, {"b.shp", "gone.shp"}); },
       [](ConfigWorld& w) { w.models.props.RemoveBtnClick(); },
       {{UsedList, {.removed = {"b.shp", "gone.shp"}}}, {AvailableList, {.inserted = {"b.shp"}}}}},
      {"Add a planet", [](ConfigWorld& w) { select(w.models.props.PlanetAvailableList, {"p2.bmp"}); },
       [](ConfigWorld& w) { w.models.props.AddPlanetBtnClick(); },
       {{PlanetUsedList, {.inserted = {"p2.bmp"}}}, {PlanetAvailableList, {.removed = {"p2.bmp"}}}}},
      {"a rename that moves the entry", {},
       [](ConfigWorld& w) {
         PropsModel& props = w.models.props;
         // The new name z.shp sorts after gone.shp, where b.shp came before it. The item keeps its
         // id, so the move counts as a rename and not as a removal and an insertion.
         props.UsedListEdited(UsedList, idOf(props.UsedList, "b.shp"), "z");
       },
       {{UsedList, {.renamed = {"z.shp"}}}}},
      {"a rename the folder refuses", {},
       [](ConfigWorld& w) {
         PropsModel& props = w.models.props;
         // The same method serves both ship lists, told apart by the id passed first. The name
         // c.shp is already taken in the folder, so the row keeps its caption and no list has
         // anything to report.
         props.UsedListEdited(AvailableList, idOf(props.AvailableList, "a.shp"), "c");
       },
       {}},
      {"Delete", [](ConfigWorld& w) { select(w.models.props.AvailableList, {"a.shp"}); },
       [](ConfigWorld& w) { w.models.props.DeleteShipFiles(); }, {{AvailableList, {.removed = {"a.shp"}}}}},
      {"copying a planet picture in",
       {},
       [](ConfigWorld& w) {
         w.files.addFile("D:\\Pack\\p3.bmp");
         w.services.filesChosen = {"D:\\Pack\\p3.bmp"};
         w.models.props.AddPlanetFiles();
       },
       {{PlanetAvailableList, {.inserted = {"p3.bmp"}}}}},
      {"Create: the new ship shows selected", [](ConfigWorld& w) { select(w.models.props.AvailableList, {"c.shp"}); },
       [](ConfigWorld& w) {
         // The picture must exist before the editor names it. It is 10 by 10, so the hit point 5,5
         // lies inside, and as a .bmp it adds no row to the ship lists.
         w.files.addFile(kShips + "Hull.bmp", bmpFile(10, 10));
         w.services.onModal[ModalForm::Filename] = [&w] {
           w.models.filename.FilenameEdit = "Raven";
           return true;
         };
         w.services.onModal[ModalForm::ShipFile] = [&w] {
           ShipFileModel& editor = w.models.editor;
           editor.BmpFileCombo = "Hull.bmp";
           editor.HitXEdit = "5";
           editor.HitYEdit = "5";
           // The form closes with OK only if the save succeeded. The new ship then takes over the
           // selection from c.shp, hence the expected selection change beside the insertion.
           return editor.OKBtnClick();
         };
         w.models.props.CreateBtnClick();
       },
       {{AvailableList, {.inserted = {"Raven.shp"}, .selectionChanged = true}}}},
      {"select all", {}, [](ConfigWorld& w) { w.models.props.PlanetUsedList.selectAll(); },
       {{PlanetUsedList, {.selectionChanged = true}}}},
  };
  for (const CommandCase& c : cases) {
    // A fresh world for each case keeps files, settings and scripted answers from leaking into the
    // next.
    ConfigWorld w;
    plantSettings(w);
    PropsModel& props = w.models.props;
    props.FormShow();
    // This runs after FormShow, because rows can be selected only once the lists are filled.
    if (c.prepare) c.prepare(w);
    // What FormShow and the preparation changed is thrown away, so that only the command's own
    // changes remain to be compared. The snapshot follows at once, while the rows are still those
    // the command will find.
    for (const ListId id : kLists) props.list(id).takeChanges();
    const auto before = captionsById(props);

    c.command(w);

    const auto changes = takeChanges(props, before);
    for (const ListId id : kLists) {
      // A list the case does not mention is still checked: it must equal an empty Changes, so an
      // unexpected report fails too.
      const auto expected = c.expected.find(id);
      EXPECT_EQ(changes.at(id), expected != c.expected.end() ? expected->second : Changes{})
          << c.name << ", list " << static_cast<int>(id);
    }
  }
}

TEST(ListChanges, TheFirstShowInsertsEveryRowAndTheViewsOwnSelectionCountsAsShown) {
  ConfigWorld w;
  plantSettings(w);
  PropsModel& props = w.models.props;
  props.FormShow();
  const ListChanges first = props.UsedList.takeChanges();
  // The two rows are b.shp and gone.shp: the missing ship is inserted like any other.
  EXPECT_EQ(first.inserted.size(), 2u);
  EXPECT_TRUE(props.UsedList.takeChanges().none()) << "taken once";

  // The user selects and focuses a row in the view: the model follows, the view has
  // nothing to show again.
  const ItemId a = idOf(props.AvailableList, "a.shp");
  // The insertions from the first show are cleared here, or the check for no changes below would
  // see them.
  props.AvailableList.takeChanges();
  // These two calls carry news from the view to the model, so they update the selection and focus
  // without recording a change. Commands such as selectAll do record one, since the view must then
  // follow.
  props.AvailableList.viewSelected(a, true);
  props.AvailableList.viewFocused(a);
  EXPECT_EQ(props.AvailableList.selectedIds(), std::vector<ItemId>{a});
  EXPECT_EQ(props.AvailableList.focused(), a);
  EXPECT_TRUE(props.AvailableList.takeChanges().none());
  props.AvailableList.viewFocused(12345);  // no such row: ignored
  EXPECT_EQ(props.AvailableList.focused(), a);
}

}  // namespace
}  // namespace orvanel::test
