#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A host program that drives the calculator over the user's session bus (Debian: python3-dbus).

Usage: host-example.py [BUS_NAME]   (default COMQuorix.clsQuorix)

The bus starts the calculator when its service file is registered (COMQuorix --regserver).
See docs/hosts.md for the names, the interfaces and the errors.
"""
import sys

import dbus

SERVICE = sys.argv[1] if len(sys.argv) > 1 else "COMQuorix.clsQuorix"
INTERFACE = SERVICE.replace("-", "_")
FACTORY_PATH = "/" + INTERFACE.replace(".", "/")

# A call that opens windows can wait for the user (the introduction window, a message box): a longer
# limit than the bus's 25 seconds keeps its answer from being lost.
WAIT_FOR_THE_USER = 24 * 60 * 60  # seconds


def main():
    bus = dbus.SessionBus()
    factory = dbus.Interface(bus.get_object(SERVICE, FACTORY_PATH), INTERFACE + ".Factory")
    instance = bus.get_object(SERVICE, factory.CreateInstance())
    calculator = dbus.Interface(instance, INTERFACE)
    properties = dbus.Interface(instance, dbus.PROPERTIES_IFACE)
    generic = dbus.Interface(instance, INTERFACE + ".Instance")
    try:
        # Properties keep their spelling; values convert as the calculator's own code converts them
        # (2.5 given to a whole-number property becomes 2: halves go to the even one).
        properties.Set(INTERFACE, "vc", 250.0)
        properties.Set(INTERFACE, "NoOfPoints", 2.5)
        properties.Set(INTERFACE, "Language", "FRE")
        properties.Set(INTERFACE, "Metric", True)
        for name in ("vc", "NoOfPoints", "Language"):
            print(f"{name} = {properties.Get(INTERFACE, name)}")
        print(f"{len(properties.GetAll(INTERFACE))} properties")

        stored = calculator.Populate_QRGM_Struct(0, 12, 0.15, " P25 ", 2.0)
        print(f"Populate_QRGM_Struct -> {bool(stored)}")

        # The generic interface, for late binding: members by name in any letter case, every argument
        # passed by reference and returned as the member left it.
        result, arguments = generic.Call(
            "populate_qrgm_struct", [dbus.Int32(1), dbus.Int32(7), 0.2, "", 0.0])
        print(f"Call populate_qrgm_struct -> {bool(result)}, arguments {[a for a in arguments]}")

        calculator.ShowMainForm(timeout=WAIT_FOR_THE_USER)
        print("ShowMainForm called")

        # A member the class does not have: error 438, carried in the error name.
        try:
            properties.Get(INTERFACE, "Speed")
        except dbus.DBusException as error:
            print(f"Missing property -> {error.get_dbus_name()}: {error.get_dbus_message()}")
    finally:
        # The calculator stays open while one of its windows is loaded.
        generic.Release()


if __name__ == "__main__":
    main()
