// Which edits of a text box make one step to undo, the same on every system: typing in a row is
// one step, and so is a run of Backspaces or of Deletes. A line break typed or deleted is a step of
// its own, and any other edit, or anything that seals the history, closes the step before it.
// `Place` is a side's own place in its text, compared with ==.
#pragma once

enum class TEditKind { Typing, Deleting, Other };

// An edit as the grouping sees it.
template <class Place>
struct TEditExtent {
  Place from;         // where it starts
  Place removed_to;   // where what it removed ended, before it
  Place inserted_to;  // where what it inserted ends, after it
  bool removes = false;
  bool inserts = false;
  bool breaks = false;  // what it removed or inserted holds a line break
};

// How an edit goes with the step before it.
enum class TJoin {
  None,        // a step of its own
  Typed,       // its text follows the step's inserted text
  Backspaced,  // what it removed goes before the step's removed text, and the step starts here
  Deleted,     // what it removed follows the step's removed text
};

class TEditGrouping {
 public:
  // How `edit` joins the last step, which starts at `last_from` and whose inserted text ends at
  // `last_to` (`has_last` false when there is none). Remembers what the next edit may join.
  template <class Place>
  TJoin Join(TEditKind kind, const TEditExtent<Place>& edit, bool has_last, const Place& last_from,
             const Place& last_to) {
    const bool joinable = !edit.breaks && ((kind == TEditKind::Typing && !edit.removes) ||
                                           (kind == TEditKind::Deleting && !edit.inserts));
    TJoin join = TJoin::None;
    if (joinable && open_ == kind && has_last) {
      if (kind == TEditKind::Typing) {
        if (last_to == edit.from) join = TJoin::Typed;
      } else if (edit.removed_to == last_from) {
        join = TJoin::Backspaced;
      } else if (edit.from == last_from) {
        join = TJoin::Deleted;
      }
    }
    open_ = joinable ? kind : TEditKind::Other;
    return join;
  }
  // The next edit starts a step of its own.
  void Seal() { open_ = TEditKind::Other; }

 private:
  TEditKind open_ = TEditKind::Other;  // the kind of step the next edit may join
};
