#pragma once
// The pacing of offers made every n-th time: the counter goes up first, then the offer is
// made when its remainder by n (truncating division) is 0. n = 0 never offers (the remainder
// is then the counter itself), n = 1 or -1 always, any other n every |n|-th call.

class OfferPacing {
 public:
  static bool Count(int& counter, int n);
};
