#include "economy/offer_pacing.h"

#include <climits>

bool OfferPacing::Count(int& counter, int n) {
  if (counter < INT_MAX) ++counter;  // a run long enough to reach it stays put, not negative
  if (n == 0) return counter == 0;
  return counter % n == 0;
}
