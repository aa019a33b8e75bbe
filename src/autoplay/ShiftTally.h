#pragma once

#include <string>
#include <vector>

namespace autoplay {

// What a shift came to, counted as the automatic player works it: the orders served, what
// it handed over, the coins the till took and how long customers stood waiting.
class ShiftTally {
 public:
  // A customer, known by its address, with its order on show at its counter or not. Called
  // every frame for every customer; a wait runs from the frame its order shows to the frame
  // it ends. True when this call ended the customer's wait.
  bool Watch(const void* customer, bool waiting, double now);
  // An order complete: the customer left its counter served.
  void Served() { ++served_; }
  void DeliveredPizza() { ++pizzas_; }
  void DeliveredSoda() { ++sodas_; }
  // The shop's live objects, counted once a minute: they stay within bounds over a shift.
  void CountObjects(int count) { objectCounts_.push_back(count); }

  int served() const { return served_; }
  int pizzas() const { return pizzas_; }
  int sodas() const { return sodas_; }
  const std::vector<int>& objectCounts() const { return objectCounts_; }
  // How long the customer has waited at `now`; 0 when it is not waiting.
  double WaitOf(const void* customer, double now) const;
  // The longest wait so far, the customers still waiting at `now` included.
  double LongestWait(double now) const;

 private:
  struct Wait {
    const void* customer;
    double since;
  };
  std::vector<Wait> waiting_;
  std::vector<int> objectCounts_;
  double longestWait_ = 0;
  int served_ = 0;
  int pizzas_ = 0;
  int sodas_ = 0;
};

// The report's summary lines: each figure on a line of its own.
struct ShiftFigures {
  int served = 0;
  int pizzas = 0;
  int sodas = 0;
  int coins = 0;
  double longestWait = 0;
  double gameSeconds = 0;
  int frames = 0;
  std::vector<int> objectCounts;  // once a minute
};
std::vector<std::string> ShiftReportLines(const ShiftFigures& figures);

}  // namespace autoplay
