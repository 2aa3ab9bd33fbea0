#pragma once

class CNetwork;

namespace Activity {

class CTreeNode;
class CVariableManager;

// The points of an assessment tree: one per ticked leaf. An inner item counts only through the ticked items
// below it, so a tree with nothing ticked has nothing to earn.
int pointsPossible(const CTreeNode* tree);
// The ticked items that the user's network has as the answer network has them. Device names and the device
// items of the tree are compared with the variables put in; the answer network's device names are back as
// they were when this returns, whatever happens on the way.
int pointsEarned(const CTreeNode* tree, CNetwork& user, CNetwork& answer, const CVariableManager& variables);
// Earned over possible, in percent: 100 when nothing is assessed, -1 when earned is negative (no score
// while a cable is being drawn).
double scorePercent(double earned, double possible);

} // namespace Activity
