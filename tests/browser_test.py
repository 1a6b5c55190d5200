"""Opens reports from disk in headless Chromium, as a support engineer would.

usage: browser_test.py RUNNER
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

RUNNER = sys.argv.pop(1)
SAMPLES = Path(__file__).resolve().parent.parent / "samples"
SYSTEM_EVENTS = "TARVO_WindowsSystemEventLogRecord"
NAVIGATION = ("nav_frame",)
DATA = ("data_frame",)
LIST = ("data_frame", "list_frame")
DETAIL = ("data_frame", "detail_frame")

# Tries to leave an attribute, a script and a comment. Any of it that runs logs a console error.
HOSTILE = (
    """x" onmouseover="console.error(1)" a='</script></title>--><img src=none """
    """onerror=console.error(2)><script>console.error(3)</script> &lt; \\ ${x}"""
)


def load_sample(name):
    return json.loads((SAMPLES / f"{name}.json").read_text())


def find_class(inventory, name):
    return next(entry for entry in inventory["classes"] if entry["name"] == name)


def set_values(inventory, class_name, **values):
    for instance in find_class(inventory, class_name)["instances"]:
        instance["values"].update(values)


def start_browser():
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("headless", "disable-gpu", "disable-quic", "no-first-run", "disable-sync",
                 "disable-background-networking", "disable-component-update",
                 "disable-dev-shm-usage", "window-size=1400,1000"):
        options.add_argument(f"--{flag}")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


class SiteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = start_browser()
        cls.addClassCleanup(cls.browser.quit)

    def tearDown(self):
        # A missing file shows here too.
        self.assertEqual(self.browser.get_log("browser"), [])

    def open_report(self, inventory):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "inventory.json").write_text(json.dumps(inventory))
        subprocess.run([RUNNER, folder / "inventory.json", folder / "site"], check=True)
        self.browser.get((folder / "site" / "index.html").as_uri())

    def enter(self, frames):
        self.browser.switch_to.default_content()
        for frame in frames:
            self.browser.switch_to.frame(frame)

    def find_all(self, frames, selector):
        self.enter(frames)
        return self.browser.find_elements(By.CSS_SELECTOR, selector)

    def click(self, frames, link_text):
        self.enter(frames)
        self.browser.find_element(By.LINK_TEXT, link_text).click()

    def wait_for(self, frames, selector, text):
        """Waits until a matching element of the loaded frame shows exactly the text."""

        def is_shown(_):
            texts = (element.text for element in self.find_all(frames, selector))
            return text in texts and self.browser.execute_script(
                "return document.readyState == 'complete'")

        WebDriverWait(self.browser, 20, 0.05, [WebDriverException]).until(
            is_shown, f"no {selector} in {frames} shows {text!r}")

    def follow_every_link(self):
        entries = [link.text for link in self.find_all(NAVIGATION, "a")]
        self.assertGreater(len(entries), 20)
        for entry in entries:
            self.click(NAVIGATION, entry)
            is_viewer = entry in ("Application Event", "System Event", "Security Event")
            title = "Kestrix Information" if entry == "Kestrix" else entry
            self.wait_for(LIST if is_viewer else DATA, ".pageheader", title)
            self.assertEqual(self.browser.find_elements(By.CSS_SELECTOR, "[onmouseover]"), [])

    def open_system_events(self):
        self.click(NAVIGATION, "System Event")
        self.wait_for(LIST, ".pageheader", "System Event")
        return self.find_all(LIST, "tr[data-record]")

    def test_opens_on_the_overview_and_every_link_leads_to_its_report(self):
        self.open_report(load_sample("windows"))
        self.wait_for(DATA, ".pageheader", "System Overview")
        self.follow_every_link()

    def test_an_event_chosen_by_mouse_or_keyboard_shows_whole(self):
        inventory = load_sample("windows")
        messages = {
            instance["values"]["RecordID"]: instance["values"]["Message"]
            for instance in find_class(inventory, SYSTEM_EVENTS)["instances"]
        }
        self.open_report(inventory)
        self.open_system_events()[2].click()
        self.wait_for(DETAIL, "dd", messages[5121])

        self.enter(LIST)
        self.browser.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.wait_for(DETAIL, "dd", messages[5120])
        self.assertEqual(
            [field.text for field in self.find_all(DETAIL, "dd")],
            ["5120", "Warning", "2026-03-11 17:02:45", "kzraid", "None", messages[5120], "52",
             "SYSTEM", "FILES01"])

    def test_goes_between_the_short_and_the_full_lists(self):
        inventory = load_sample("windows")
        events = find_class(inventory, SYSTEM_EVENTS)["instances"]
        events += [{"values": {**events[0]["values"], "RecordID": n}} for n in range(1100)]
        self.open_report(inventory)

        for entry, frames, short, full in (("System Event", LIST, 512, 1104),
                                           ("Merged Log", DATA, 1024, 1111)):
            to_short = f"Show the last {short}"
            self.click(NAVIGATION, entry)
            for rows, link in ((short, "Show all records"), (full, to_short),
                               (short, "Show all records")):
                self.wait_for(frames, ".listswitch a", link)
                self.assertEqual(len(self.find_all(frames, "tr")), 1 + rows)
                self.click(frames, link)

    def test_hostile_events_labels_and_ids_show_as_text(self):
        inventory = load_sample("windows")
        inventory["system"]["productName"] = HOSTILE
        for entry in inventory["classes"]:
            for declaration in entry.get("properties", []):
                declaration["qualifiers"] = {"DisplayName": HOSTILE}
        set_values(inventory, SYSTEM_EVENTS, Message=HOSTILE, Source=HOSTILE, Type=HOSTILE)
        set_values(inventory, "TARVO_SPDData", Tag=HOSTILE)
        set_values(inventory, "TARVO_LogicalDevice", DeviceClass="1" + HOSTILE)
        self.open_report(inventory)
        self.wait_for(("logo_frame",), "h1 span", HOSTILE)
        self.wait_for(DATA, "th", HOSTILE)
        self.follow_every_link()

        self.open_system_events()[0].click()
        self.wait_for(LIST, "td", HOSTILE[:54] + "...")
        self.wait_for(DETAIL, "dt", HOSTILE)
        self.assertEqual(self.find_all(DETAIL, "dd")[5].text, HOSTILE)

        self.click(NAVIGATION, "Merged Devices")
        self.wait_for(DATA, ".tabletitle", "1" + HOSTILE)
        self.assertEqual(self.find_all(DATA, "table")[0].get_attribute("id"), "1" + HOSTILE)

    def test_hostile_log_names_and_messages_show_as_text(self):
        inventory = load_sample("linux")
        set_values(inventory, "TARVO_LinuxEventLogRecord", LogName=HOSTILE, Message=HOSTILE)
        self.open_report(inventory)
        self.follow_every_link()
        self.click(NAVIGATION, HOSTILE)
        self.wait_for(DATA, "td", HOSTILE)


if __name__ == "__main__":
    unittest.main()
