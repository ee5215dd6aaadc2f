// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "permissions.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cstdlib>
#include <string>

namespace quorvel::testing {
namespace {

constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

void clearInheritable() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return;
    }
    for (const int cap : kOverrides) {
        data[CAP_TO_INDEX(cap)].inheritable &= ~CAP_TO_MASK(cap);
    }
    syscall(SYS_capset, &header, data);
}

}  // namespace

void dropPermissionOverride(char* argv[]) {
    if (geteuid() != 0) {
        return;
    }
    bool held = false;
    for (const int cap : kOverrides) {
        held = held || prctl(PR_CAPBSET_READ, cap) == 1;
    }
    if (!held) {
        return;  // given up already: this is the second run
    }
    // The superuser's capabilities are refilled from the bounding set at exec, so
    // what leaves that set (and the inheritable one) is gone in the new run.
    for (const int cap : kOverrides) {
        if (prctl(PR_CAPBSET_DROP, cap) != 0) {
            return;
        }
    }
    clearInheritable();
    execv("/proc/self/exe", argv);
}

bool permissionBitsApply() {
    std::string name = "/tmp/quorvel-locked-XXXXXX";
    const int made = mkstemp(name.data());
    if (made < 0) {
        return false;
    }
    fchmod(made, 0);
    close(made);
    const int opened = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    unlink(name.c_str());
    if (opened >= 0) {
        close(opened);
        return false;
    }
    return true;
}

}  // namespace quorvel::testing
