#pragma once
// Faults found while reading a description or checking what it produced.
// Every message names the district, so a build log of several districts
// still says where to look.
#include <string>
#include <vector>

namespace district_gen {

class Report {
  public:
    explicit Report(std::string district) : district_(std::move(district)) {}

    void fault(const std::string& what) { faults_.push_back(district_ + ": " + what); }
    bool ok() const { return faults_.empty(); }
    const std::vector<std::string>& faults() const { return faults_; }
    const std::string& district() const { return district_; }

  private:
    std::string district_;
    std::vector<std::string> faults_;
};

}  // namespace district_gen
