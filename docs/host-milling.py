#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A host program that opens the milling calculator over the user's session bus (Debian: python3-dbus).

Usage: host-milling.py [BUS_NAME]   (default COMQuorix.clsQuorix)

Formula 21 opens the calculator directly for circular interpolation inside with a straight insert,
its boxes filled with the host's values and its lists limited to the host's grade; a Formula below 10
opens the milling choice window instead (1, 2, 3 choose the insert). See docs/hosts.md.
"""
import sys

import dbus

SERVICE = sys.argv[1] if len(sys.argv) > 1 else "COMQuorix.clsQuorix"
INTERFACE = SERVICE.replace("-", "_")
FACTORY_PATH = "/" + INTERFACE.replace(".", "/")

# A call that opens windows can wait for the user (a message box): a longer limit than the bus's 25 s.
WAIT_FOR_THE_USER = 24 * 60 * 60  # seconds


def main():
    bus = dbus.SessionBus()
    factory = dbus.Interface(bus.get_object(SERVICE, FACTORY_PATH), INTERFACE + ".Factory")
    instance = bus.get_object(SERVICE, factory.CreateInstance())
    calculator = dbus.Interface(instance, INTERFACE)
    properties = dbus.Interface(instance, dbus.PROPERTIES_IFACE)
    generic = dbus.Interface(instance, INTERFACE + ".Instance")
    try:
        values = {"Formula": dbus.Int16(21), "Metric": True, "Grade": "MP25", "d": 25.0, "KappaR": 90.0,
                  "zc": 3.0, "ap": 3.0, "Dm": 100.0, "Dw": 80.0, "hex": 0.15, "Product1": "Cutter A"}
        for name, value in values.items():
            properties.Set(INTERFACE, name, value)
        opened = calculator.ShowFormMilling(timeout=WAIT_FOR_THE_USER)
        print(f"ShowFormMilling -> {bool(opened)}")

        # The milling choice window with round inserts chosen; its Calculate takes the values from here.
        properties.Set(INTERFACE, "Formula", dbus.Int16(2))
        properties.Set(INTERFACE, "iC", 12.0)
        opened = calculator.ShowFormMilling(timeout=WAIT_FOR_THE_USER)
        print(f"ShowFormMilling with the choice window -> {bool(opened)}")
    finally:
        # The calculator stays open while one of its windows is loaded.
        generic.Release()


if __name__ == "__main__":
    main()
