#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorva::battle {

class ActionBase;
class FieldList;
class SkillAction;
struct TDSkill;

/// Turns action texts such as "6_300_[2_41#1]" into pooled actions.
namespace ActionUtil {

/// Appends the actions of a skill row.
void Parse(const TDSkill& tdSkill, std::vector<ActionBase*>& list, SkillAction* skill);
/// Appends one action per field.
void ParseList(const FieldList& paramAction, std::vector<ActionBase*>& list, SkillAction* skill);
ActionBase* ParseSingle(std::string_view param, SkillAction* skill);
/// Returns the actions to their pools in order and empties the list.
void DisposeList(std::vector<ActionBase*>& list);

/// Splits outside square brackets. A bracketed field loses its brackets and whatever precedes them,
/// unless it is the only field.
std::vector<std::string> Split(std::string_view param, char splitter);
/// The same, split once per battle.
const FieldList& SplitWithCache(std::string_view param, char splitter);

}  // namespace ActionUtil

}  // namespace zorva::battle
